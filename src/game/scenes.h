#pragma once

enum Scene {
  SCENE_TITLE = 0,
  SCENE_STAGE1 = 1,
  SCENE_STAGE2 = 2,
  SCENE_STAGE3 = 3,
  SCENE_ENDING = 4,
  SCENE_ARENA1 = 5,
  SCENE_ARENA2 = 6,
  SCENE_ARENA3 = 7,
  SCENE_ARENA4 = 8,
  SCENE_GAME_OVER = 9,
};

inline constexpr int kSceneCount = 10;
// The scenes with a world each have a map of their own, numbered in the order of GCtl's maps.
inline constexpr int kSceneMaps = 8;

enum class SceneKind { None, Title, Stage, Arena, Ending, GameOver };

// Everything a part of the game, or a tool, needs to know about one scene.
struct SceneInfo {
  const char* name = "?";
  SceneKind kind = SceneKind::None;
  int map = -1;  // which of GCtl's maps; -1 in the scenes without a world
  // The scene that follows once this one is beaten; the ending and the game over go back to
  // the title at a button.
  int next = -1;
  int keyKind = 0;  // the enemy placed on entry whose removal ends the scene; 0: none
  int keyTileX = 0;
  int keyTileY = 0;
  int timeLimit = 0;  // seconds; 0 keeps the previous limit
  int music = -1;     // -1: silence
  bool showsTimeAndScore = true;
  bool resetsScore = false;
  const char* mapFailure = nullptr;  // the message when its map cannot be set up
};

// By scene number.
inline constexpr SceneInfo kScenes[kSceneCount] = {
    {.name = "title",
     .kind = SceneKind::Title,
     .map = 0,
     .next = SCENE_STAGE1,
     .keyKind = 13,
     .keyTileX = 3,
     .keyTileY = 0,
     .music = 6,
     .showsTimeAndScore = false,
     .resetsScore = true,
     .mapFailure = "Ma0.intiClass"},
    {.name = "stage 1",
     .kind = SceneKind::Stage,
     .map = 1,
     .next = SCENE_ARENA1,
     .keyKind = 1,
     .keyTileX = 145,
     .keyTileY = 26,
     .timeLimit = 300,
     .music = 0,
     .mapFailure = "Ma1.intiClass"},
    {.name = "stage 2",
     .kind = SceneKind::Stage,
     .map = 2,
     .next = SCENE_ARENA2,
     .keyKind = 1,
     .keyTileX = 137,
     .keyTileY = 9,
     .timeLimit = 350,
     .music = 1,
     .mapFailure = "Ma2.intiClass"},
    {.name = "stage 3",
     .kind = SceneKind::Stage,
     .map = 3,
     .next = SCENE_ARENA3,
     .keyKind = 1,
     .keyTileX = 295,
     .keyTileY = 17,
     .timeLimit = 400,
     .music = 2,
     .mapFailure = "Ma3.intiClass"},
    {.name = "ending",
     .kind = SceneKind::Ending,
     .next = SCENE_TITLE,
     .music = 7,
     .showsTimeAndScore = false},
    {.name = "arena 1",
     .kind = SceneKind::Arena,
     .map = 4,
     .next = SCENE_STAGE2,
     .keyKind = 18,
     .keyTileX = 8,
     .keyTileY = 4,
     .timeLimit = 300,
     .music = 3,
     .mapFailure = "MaB1.initClass"},
    {.name = "arena 2",
     .kind = SceneKind::Arena,
     .map = 5,
     .next = SCENE_STAGE3,
     .keyKind = 21,
     .keyTileX = 16,
     .keyTileY = 8,
     .timeLimit = 300,
     .music = 4,
     .mapFailure = "MaB2.initClass"},
    {.name = "arena 3",
     .kind = SceneKind::Arena,
     .map = 6,
     .next = SCENE_ARENA4,
     .keyKind = 19,
     .keyTileX = 16,
     .keyTileY = 5,
     .timeLimit = 300,
     .music = 5,
     .mapFailure = "MaB3.initClass"},
    // The last arena plays the first stage's piece again.
    {.name = "arena 4",
     .kind = SceneKind::Arena,
     .map = 7,
     .next = SCENE_ENDING,
     .keyKind = 22,
     .keyTileX = 10,
     .keyTileY = 0,
     .timeLimit = 300,
     .music = 0,
     .mapFailure = "MaB4.initClass"},
    {.name = "game over",
     .kind = SceneKind::GameOver,
     .next = SCENE_TITLE,
     .showsTimeAndScore = false},
};

// A scene number outside the table enters nothing and shows nothing.
inline constexpr SceneInfo kNoScene = {.showsTimeAndScore = false};

constexpr const SceneInfo& sceneInfo(int scene) {
  return scene >= 0 && scene < kSceneCount ? kScenes[scene] : kNoScene;
}

constexpr bool isStage(int scene) {
  return sceneInfo(scene).kind == SceneKind::Stage;
}
constexpr bool isArena(int scene) {
  return sceneInfo(scene).kind == SceneKind::Arena;
}
