/*
 * Hands the headless services to the engine and takes them back in the destructor body, which runs
 * before the members are destroyed, so the engine never holds a pointer to a dead one.
 */
#include "engine/backends/headless/HeadlessServices.h"

namespace engine {

HeadlessServices::HeadlessServices(Engine& e)
    : engine(e),
      photos(e.loop(), e.directories().temporary),
      audio(e.loop(), e.directories().resource),
      facebook(e.loop()) {
  engine.setPhotos(&photos);
  engine.setBrowser(&browser);
  engine.setAudio(&audio);
  engine.setMail(&mail);
  engine.setFacebook(&facebook);
}

HeadlessServices::~HeadlessServices() {
  engine.setPhotos(nullptr);
  engine.setBrowser(nullptr);
  engine.setAudio(nullptr);
  engine.setMail(nullptr);
  engine.setFacebook(nullptr);
}

}  // namespace engine
