#pragma once
#include <SDL_mixer.h>

#include <string>

// Where the music comes from differs by platform: the desktop synthesises the MIDI files,
// a page plays loops rendered from them beforehand.

// Called once the mixer is open.
void prepareMusicSource();

// The piece the game names by its MIDI file; null, with the reason on stderr, when it will not
// play.
Mix_Music* openMusicFile(const std::string& midiFile);
