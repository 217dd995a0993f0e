#pragma once

// How music is made differs by platform: the desktop can synthesise a MIDI piece that has no
// rendering, through FluidSynth with a soundfont or (Windows) the system's own synthesiser; a
// page plays only the renderings.

// Called once the mixer is open; whether a MIDI piece without a rendering can be synthesised.
bool prepareMusicSource();
