/*
 * Replaces the start task with an applet whose canvas comes from a factory set beforehand; with no
 * factory the canvas stays null and its updates do nothing.
 */
#include "app/brew_applet.h"

namespace {
BrewApplet::CanvasFactory canvasFactory = nullptr;
}

void BrewApplet::setCanvasFactory(CanvasFactory factory) { canvasFactory = factory; }

int BrewApplet::_startApplet() {
  canvas = createCanvas();
  return 1;
}

Canvas* BrewApplet::createCanvas() { return canvasFactory != nullptr ? canvasFactory() : nullptr; }

void AppMain::update() {
  auto* applet = new BrewApplet();
  applet->number = 2;
  applet->manager = manager;
  applet->init();
  manager->append(applet);
  exit();
  manager->remove(this);
}
