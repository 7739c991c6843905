#pragma once

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessAudio.h"
#include "engine/backends/headless/HeadlessBrowser.h"
#include "engine/backends/headless/HeadlessFacebook.h"
#include "engine/backends/headless/HeadlessMail.h"
#include "engine/backends/headless/HeadlessPhotos.h"

namespace engine {

// The phone services of a headless run, handed to the engine when made and taken back when
// gone. Make them before the app and let them go after it.
struct HeadlessServices {
  explicit HeadlessServices(Engine& engine);
  ~HeadlessServices();
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  Engine& engine;
  HeadlessPhotos photos;
  HeadlessBrowser browser;
  HeadlessAudio audio;
  HeadlessMail mail;
  HeadlessFacebook facebook;
};

}  // namespace engine
