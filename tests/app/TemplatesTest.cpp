/*
 * Loads each shipped XML template by its path under the resources folder, without extension, and
 * checks that it binds.
 */
#include "engine/core/Assets.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

using TemplatesTest = EngineTest;

TEST_F(TemplatesTest, EveryShippedTemplateBinds) {
    const std::vector<std::string> files = Assets::List("resources", ".xml");
    // With no files the loop would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path file : files)
        EXPECT_NO_THROW(Template::Load(file.lexically_relative("resources").replace_extension().string()).Check());
}

}  // namespace
}  // namespace Orvane
