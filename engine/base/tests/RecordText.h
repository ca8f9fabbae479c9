#pragma once

// Helpers for the record readers and writers: a loader over text in memory, and a writer's
// output captured as text.

#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// The loader with its cursor at the top of the text; the group named by path (one level per
// name) is entered when given.
inline std::unique_ptr<CTextFileLoader> LoadText(const std::string& text, std::initializer_list<const char*> path = {})
{
    auto loader = std::make_unique<CTextFileLoader>();
    EXPECT_TRUE(loader->LoadFromMemory("test.txt", text.data(), static_cast<uint32_t>(text.size())));
    loader->SetTop();
    for (const char* group : path)
        EXPECT_TRUE(loader->SetChildNode(group)) << group;
    return loader;
}

inline std::string WrittenText(const std::function<void(FILE*)>& write)
{
    FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    if (!file)
        return {};
    write(file);
    std::string text;
    const long size = std::ftell(file);
    text.resize(static_cast<std::size_t>(size));
    std::rewind(file);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
    std::fclose(file);
    return text;
}

// Frees the loader's node pool and the attaching-data pools once the run is over.
class CRecordPools : public ::testing::Environment
{
public:
    void TearDown() override;
};
