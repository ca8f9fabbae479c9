// Releases the process-wide pools the world's file readers fill, as the application does at
// shutdown, so that the leak checker sees only real leaks.
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

namespace
{
class CWorldTestEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { CTextFileLoader::DestroySystem(); }
};

const ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new CWorldTestEnvironment);
} // namespace
