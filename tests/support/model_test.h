#pragma once

#include "engine/assets/assets.h"
#include "engine/models/model.h"
#include "tests/support/engine_test.h"

namespace engine {

/// An engine whose only models are those that the test writes.
class ModelTest : public EngineTest {
 protected:
  ModelTest() { Assets::SetFolder(folder.PathOf("")); }

  const Model& Define(const std::string& name, std::string_view json) {
    folder.Write("models/" + name + ".json", json);
    return Model::Load(name);
  }

  TempFolder folder;
};

}  // namespace engine
