/*
 * Names the app's lifecycle events and gives each a fixed lower-case word; a value outside them
 * gives empty text.
 */
#pragma once

namespace engine {

enum class AppEvent { Start, Resume, Suspend, Exit };

inline const char* appEventName(AppEvent e) {
  switch (e) {
    case AppEvent::Start:
      return "start";
    case AppEvent::Resume:
      return "resume";
    case AppEvent::Suspend:
      return "suspend";
    case AppEvent::Exit:
      return "exit";
  }
  return "";
}

}  // namespace engine
