#pragma once

// A stand-in for a game the test does not build (a station's or a shortcut's next game): a plain
// layer, which the "scene" events name "StandInGame".

#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

class StandInGame : public platform::Layer {
public:
    static platform::Scene* scene() {
        platform::Scene* scene = platform::Scene::create();
        auto* layer = new StandInGame();
        if (layer->init()) {
            layer->autorelease();
            scene->addChild(layer);
        } else {
            layer->release();
        }
        return scene;
    }
};
