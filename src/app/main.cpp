/*
 * Starts the program. It parses the command line, finds and enters the data folder, reads any
 * replay script and starts SDL. It then picks each part of the platform (screen, audio, input,
 * clock, dialogs) by whether the run is headless, replayed, recorded or live. run builds the game
 * and a per-frame closure that polls events, reads keys, drives the pause menu or steps the game,
 * and writes trace rows, records and screenshots. runMainLoop calls that closure until it answers
 * false, and endRun then finishes the output files and gives the exit status.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/corner_text.h"
#include "app/frame_times.h"
#include "app/game_time_clock.h"
#include "app/help_text.h"
#include "app/input_script.h"
#include "app/main_loop.h"
#include "app/program_keys.h"
#include "app/run_records.h"
#include "app/trace.h"
#include "app/user_settings.h"
#include "core/data_folder.h"
#include "core/output_file.h"
#include "core/system.h"
#include "game/menu_text.h"
#include "game/pause_menu.h"
#include "game/records.h"
#include "media/deferred_video.h"
#include "media/kept_frame.h"
#include "media/sdl/sdl_audio.h"
#include "media/sdl/sdl_input.h"
#include "media/sdl/sdl_platform.h"
#include "media/sdl/sdl_video.h"
#include "media/unheard_music.h"
#include "world/frame.h"
#include "world/game.h"

namespace {

// Closes SDL when the run ends, whichever way it ends. Made before any SDL object of the run,
// it is destroyed after all of them: SDL may not be quit under a live window or device.
struct SdlSession {
  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  // IMG_Quit comes before SDL_Quit, the reverse of the order in which they are started.
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
};

void reportUnwritten(const char* what, const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "zelvo: cannot write %s %s: %s\n", what, file.c_str(), reason.c_str());
}

// Files named on the command line are relative to where the program was started, not to
// the data folder it then works in.
CommandLine withAbsolutePaths(CommandLine options) {
  // An empty name means the option was not given; it stays empty rather than turning into the
  // current folder.
  auto absolute = [](std::string& file) {
    if (!file.empty()) file = utf8Name(std::filesystem::absolute(utf8Path(file)));
  };
  absolute(options.dataDir);
  absolute(options.replayFile);
  absolute(options.recordFile);
  absolute(options.traceFile);
  absolute(options.frameTimesFile);
  for (ScreenshotRequest& shot : options.screenshots) absolute(shot.file);
  return options;
}

int run(const CommandLine& givenOptions, const std::string& exeDir) {
  // Names must be made absolute before the working folder is changed to the data folder just
  // below, or they would resolve against it.
  const CommandLine options = withAbsolutePaths(givenOptions);
  const DataFolderSearch search = findDataFolder(options.dataDir, exeDir);
  std::error_code ec;
  // The comma expression changes folder and then tests ec, so a failure is caught without an
  // exception. A folder that was not found and one that cannot be entered both get the message
  // listing every place searched.
  if (search.folder.empty() || (std::filesystem::current_path(utf8Path(search.folder), ec), ec)) {
    std::string looked;
    for (const std::string& dir : search.looked) looked += "\n  " + dir;
    std::fprintf(stderr, "zelvo: no data folder found (give one with --data DIR); looked in:%s\n",
                 looked.c_str());
    return 1;
  }

  std::vector<InputRun> script;
  Assists replayAssists;
  // The script is read before SDL starts, so a bad replay ends with status 1 before any window is
  // opened.
  if (!options.replayFile.empty()) {
    std::string error;
    auto parsed = readInputScript(options.replayFile, error, &replayAssists);
    if (!parsed) {
      std::fprintf(stderr, "zelvo: %s\n", error.c_str());
      return 1;
    }
    script = *parsed;
  }

  // Set before SDL_Init and before any audio is opened, so a headless run never reaches a real
  // sound device.
  if (options.headless) SDL_setenv("SDL_AUDIODRIVER", kHeadlessAudioDriver, 1);
  const SdlSession session;
  const Uint32 systems = options.headless ? SDL_INIT_TIMER : SDL_INIT_VIDEO | SDL_INIT_TIMER;
  if (SDL_Init(systems) != 0) {
    std::fprintf(stderr, "zelvo: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);

  UserSettings settings(settingsFile(), options, SdlInput::knownKeyName);
  SdlVideo video;
  if (!video.openWindow({.headless = options.headless,
                         .windowed = !settings.inUse().fullScreen,
                         .scale = settings.inUse().windowScale,
                         .integerScale = settings.inUse().integerScale})) {
    std::fprintf(stderr, "zelvo: cannot create the window: %s\n", SDL_GetError());
    return 1;
  }
  // Headless frames are drawn only when a screenshot needs them.
  DeferredVideo deferred(video);
  KeptFrame screen(options.headless ? static_cast<Video&>(deferred) : video);
  SdlAudio sdlAudio;
  UnheardMusic unheard(sdlAudio);
  Audio& audio = options.headless ? static_cast<Audio&>(unheard) : sdlAudio;
  SdlInput sdlInput;
  sdlInput.setKeys(settings.inUse().keys);
  ScriptedInput scripted(script);
  // A headless run takes its keys from the script even without --replay; with an empty script
  // every key stays up.
  const bool scriptedKeys = options.headless || !options.replayFile.empty();
  InputDevice& source = scriptedKeys ? static_cast<InputDevice&>(scripted) : sdlInput;
  RecordingInput recorder(source);
  // The recorder wraps whichever source is in use, so a replay can itself be recorded again.
  InputDevice& input = options.recordFile.empty() ? source : recorder;
  SdlClock realClock;
  GameTimeClock gameTime(realClock);
  VirtualClock virtualClock(options.epoch);
  // Headless runs and --virtual-clock use the virtual clock. Otherwise the game reads the
  // game-time clock over SDL's clock, which stands still while paused and slows with the game
  // speed.
  Clock& clock =
      (options.headless || options.virtualClock) ? static_cast<Clock&>(virtualClock) : gameTime;
  SdlDialogs boxes(video);
  LoggedDialogs logged;
  Dialogs& dialogs =
      (options.headless || options.noDialogs) ? static_cast<Dialogs&>(logged) : boxes;

  // A replay plays with the assists it was recorded with, and only those; a headless run
  // without one plays the game as made.
  const Assists runAssists = !options.replayFile.empty() ? replayAssists
                             : scriptedKeys              ? Assists{}
                                                         : settings.inUse().assists;
  std::optional<RunRecords> records;
  // Only live runs keep records, unless --keep-records asks for them in a scripted run too.
  if (!scriptedKeys || options.keepRecords) records.emplace(recordsFile());

  int status = 0;
  {
    // A replay reads no personal file that changes play (see PersonalFiles and the assists
    // above): it plays the same on every machine.
    const PersonalFiles personal = scriptedKeys ? PersonalFiles::Ignored : PersonalFiles::Read;
    // The game lives in this inner block, so it is destroyed before the screen, audio, input and
    // clock whose references it holds.
    auto game = std::make_unique<Game>(Platform{screen, audio, input, clock, dialogs, personal});
    game->gctl.nextScene = options.scene;
    game->help.assists = runAssists;
    if (!video.openRenderer()) {
      game->showMessage("DX2D");
      status = 1;
    } else if (!game->startUp()) {
      status = 1;
    }
    sdlAudio.setVolumes(settings.inUse().musicVolume, settings.inUse().effectsVolume);

    TraceWriter trace;
    // The trace is opened only when start-up worked; a trace that cannot be opened shuts the game
    // down and fails the run.
    if (status == 0 && !options.traceFile.empty() && !trace.open(options.traceFile)) {
      reportUnwritten("the trace", options.traceFile, trace.fault());
      game->shutdown();
      status = 1;
    }

    MenuText text;
    if (status == 0 && !text.load(screen)) {
      std::fprintf(stderr, "zelvo: font.png is missing: menus and records show no text\n");
    }
    screen.overlay = [&](Video& v) {
      drawCornerText(v, text, *game, records ? &*records : nullptr);
    };
    PauseMenu menu;
    // In scripted or recorded runs, assists chosen in the menu do not take effect, so play keeps
    // matching the assists written at the head of the recording.
    menu.assistsWaitForNextRun = scriptedKeys || !options.recordFile.empty();
    menu.offersQuit = kPlayerCanQuit;
    bool paused = false;
    ProgramKeys keys;
    // The menu opens on the settings and button numbers now in use. Audio and the game-time clock
    // are held, so a time limit does not run while paused.
    auto pause = [&] {
      paused = true;
      menu.settings = settings.inUse();
      menu.buttons = game->gctl.input.buttonNumbers;
      menu.practiceScenes = practiceScenes(records ? records->records() : Records{});
      menu.open();
      sdlAudio.hold(true);
      gameTime.hold(true);
    };
    auto resume = [&] {
      paused = false;
      sdlAudio.hold(false);
      gameTime.hold(false);
    };
    // Scene changes asked for from the menu wait for no running transition.
    auto startScene = [&](int scene, bool practice) {
      // While a scene transition runs, the request is dropped and the menu stays open, since
      // resume is not reached.
      if (game->gctl.eyeCatchActive()) return;
      game->help.practice = practice;
      game->help.practiceScene = scene;
      if (practice) game->score = 0;
      game->gctl.requestScene(scene);
      resume();
    };
    auto applySettings = [&] {
      settings.change(menu.settings);
      const Settings& chosen = settings.inUse();
      video.setFullscreen(chosen.fullScreen);
      video.setWindowScale(chosen.windowScale);
      video.setIntegerScale(chosen.integerScale);
      sdlAudio.setVolumes(chosen.musicVolume, chosen.effectsVolume);
      sdlInput.setKeys(chosen.keys);
      // Outside scripted or recorded runs, a new assist takes effect at once, and its speed is
      // passed on to the game-time clock.
      if (!menu.assistsWaitForNextRun) {
        game->help.assists = chosen.assists;
        gameTime.setSpeed(chosen.assists.gameSpeed);
      }
    };
    // The clock takes the run's speed before the first frame, so a slowed run is slowed from its
    // start.
    gameTime.setSpeed(runAssists.gameSpeed);

    FrameTimesWriter frameTimes;
    if (status == 0 && !options.frameTimesFile.empty() &&
        !frameTimes.open(options.frameTimesFile)) {
      reportUnwritten("the frame times", options.frameTimesFile, frameTimes.fault());
      game->shutdown();
      status = 1;
    }

    int tick = 0;
    int frame = 0;
    bool running = status == 0;
    const auto runFrame = [&] {
      // The main thread's CPU time is measured across all of the tick's work, event handling
      // included.
      const std::int64_t workStarted = mainThreadMicroseconds();
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        sdlInput.handleEvent(event);
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && kPlayerCanQuit) {
          running = false;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
          game->showHitBoxes = !game->showHitBoxes;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN &&
            (event.key.keysym.mod & KMOD_ALT)) {
          video.toggleFullscreen();
        }
        // The !paused test keeps a second focus loss from reopening the menu and resetting it to
        // its first page.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST &&
            !paused) {
          pause();
        }
      }
      // Once quitting is asked for, no keys are read and no frame runs on this tick.
      if (!running) return false;
      source.nextFrame();
      keys.read(source);
      ++tick;
      // The tick that pauses and the one that resumes run no game frame either.
      const bool gameFrame = !paused && !keys.pause();
      if (!paused && keys.pause()) {
        pause();
      } else if (paused) {
        const MenuResult result =
            keys.pressed(SLOT_PAUSE)
                ? MenuResult{.action = MenuAction::Continue}
                : menu.handle(keys.menu(), source.keyPressedName(), sdlInput.buttonPressed());
        switch (result.action) {
          case MenuAction::None:
            break;
          case MenuAction::Continue:
            resume();
            break;
          case MenuAction::ToTitle:
            startScene(0, false);
            break;
          case MenuAction::Quit:
            running = false;
            break;
          case MenuAction::Practice:
            startScene(result.scene, true);
            break;
          case MenuAction::EffectsChanged:
            applySettings();
            sdlAudio.playSample();
            break;
          case MenuAction::SettingsChanged:
            applySettings();
            break;
          case MenuAction::ButtonsChanged:
            settings.keepButtons(menu.buttons);
            game->gctl.input.buttonNumbers = menu.buttons;
            game->gctl.input.personalButtons = true;
            break;
        }
        // The music plays on the option pages, so that its volume is heard while it is set.
        if (paused) sdlAudio.hold(menu.page() == PauseMenu::Page::Main);
      }
      if (!gameFrame) {
        // A tick without a game frame shows the kept picture again, with the menu drawn over it
        // while paused.
        screen.showAgain([&](Video& v) {
          if (paused) menu.draw(v, text);
        });
      } else {
        ++frame;
        // Keys are noted only on game frames, so ticks spent paused leave nothing in the
        // recording.
        if (!options.recordFile.empty()) recorder.noteFrame();
        for (int clearAt : options.clearSceneFrames) {
          // A --clear-scene request removes the scene's key enemy before the frame is stepped.
          if (clearAt == frame) game->ectl.removeKind(game->gctl.keyEnemyKind());
        }
        stepFrame(*game, virtualClock);
        // A trace row that cannot be written ends the run with status 1.
        if (!trace.writeRow(frame, *game)) {
          reportUnwritten("the trace", options.traceFile, trace.fault());
          status = 1;
          running = false;
        }
        if (records) records->afterFrame(*game, frame);
      }
      for (const ScreenshotRequest& shot : options.screenshots) {
        // Screenshot numbers count ticks, paused ones included, and tick was already raised, so
        // the first tick is 1.
        if (shot.frame == tick && !screen.saveScreenshot(shot.file)) {
          reportUnwritten("the screenshot", shot.file, SDL_GetError());
          status = 1;
          running = false;
        }
      }
      // --frames also counts ticks. With no --frames, a headless run ends once its script has
      // handed out its last frame.
      if (options.frames > 0 && tick >= options.frames) running = false;
      if (options.frames == 0 && options.headless && scripted.finished()) running = false;
      // Written on every tick that gets this far.
      frameTimes.write(tick, mainThreadMicroseconds() - workStarted);
      return running;
    };
    // While paused, the loop runs at full speed, so the menu answers at the normal pace whatever
    // the game speed is.
    const auto speedPercent = [&] { return paused ? 100 : game->help.assists.gameSpeed; };
    // What follows the last frame; a page's loop never returns, so the loop calls it.
    const auto endRun = [&] {
      // The game is shut down only if it is still running, since a failed trace or frame-times
      // file has already shut it down.
      if (game->gameRunning) game->shutdown();
      text.release(screen);
      // Only a run that has not already failed finishes the trace, so a failed trace is not
      // reported twice.
      if (status == 0 && !trace.finish()) {
        reportUnwritten("the trace", options.traceFile, trace.fault());
        status = 1;
      }
      if (!frameTimes.close()) {
        reportUnwritten("the frame times", options.frameTimesFile, frameTimes.fault());
        status = 1;
      }
      if (!options.recordFile.empty()) {
        std::string reason;
        if (status != 0) {
          // A failed run would replace a good recording with the record of its failure.
          std::fprintf(stderr, "zelvo: the recording %s is not written: the run failed\n",
                       options.recordFile.c_str());
        } else if (!writeWholeFile(options.recordFile,
                                   formatInputScript(recorder.runs(), runAssists), reason)) {
          reportUnwritten("the recording", options.recordFile, reason);
          status = 1;
        }
      }
      // A synthesiser that never came back holds the audio device, and closing SDL would wait
      // for it forever: everything is written, so the program ends here.
      if (sdlAudio.stuck()) {
        // _Exit flushes no streams, so the messages written so far are pushed out first.
        std::fflush(stderr);
        std::_Exit(status);
      }
      return status;
    };
    if (running) {
      // The loop calls endRun itself, so its status is already in place; in a browser this call
      // never returns.
      runMainLoop(!options.headless, runFrame, speedPercent, endRun);
    } else {
      // A run that failed while starting still passes through endRun, so the files it opened are
      // closed and a recording is refused.
      endRun();
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string exeDir = programFolder(argv[0]);
  std::string error;
  // argv[0] is left out; it only serves to find the program's folder.
  auto options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "zelvo: %s\n%s", error.c_str(), usageText().c_str());
    // A malformed command line gets exit status 2 and the usage text on stderr, while --help
    // prints it to stdout and exits with 0.
    return 2;
  }
  if (options->help) {
    std::printf("%s", usageText().c_str());
    return 0;
  }
  return run(*options, exeDir);
}
