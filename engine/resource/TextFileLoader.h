#pragma once

#include "base/DynamicPool.h"
#include "base/MemoryTextFileLoader.h"
#include "base/TokenVector.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Reads a text group file (key lines in nested "group" and "list" blocks) through the pack
// manager into a tree, and reads values by key below a current-node cursor. Keys and group
// names are matched by the CRC-32 of their lower-case text; callers pass lower case.
//
// Hostile files cannot recurse without end: groups nest at most kMaxGroupDepth deep (a deeper
// one fails the load with a log line). Main thread only: the cache and node pool are unlocked.
class CTextFileLoader
{
public:
    static constexpr int kMaxGroupDepth = 64;

    struct SGroupNode
    {
        uint32_t nameCrc = 0;
        std::string name;
        std::map<uint32_t, TTokenVector> tokenVectors;
        SGroupNode* parent = nullptr;
        std::vector<SGroupNode*> children;

        void Clear();
    };

    CTextFileLoader();
    virtual ~CTextFileLoader();

    CTextFileLoader(const CTextFileLoader&) = delete;
    CTextFileLoader& operator=(const CTextFileLoader&) = delete;

    // Loads into the existing tree (a second load adds to it). False when the file cannot be
    // read or its groups are malformed.
    bool Load(const char* fileName);
    bool IsEmpty() const { return m_fileName.empty(); }
    const std::string& GetFileName() const { return m_fileName; }

    // The cached loader of a name (cursor at the root); without cache mode it is reloaded on
    // every call. A file that failed to load yields an empty loader.
    static CTextFileLoader* Cache(const char* fileName);
    static void SetCacheMode();
    // Deletes the cached loaders and every pooled node (application shutdown).
    static void DestroySystem();

    void SetTop();
    bool SetChildNode(const char* name);
    bool SetChildNodeIndexed(const char* prefix, uint32_t index);
    bool SetChildNodeByIndex(uint32_t index);
    bool SetParentNode();
    uint32_t GetChildNodeCount() const;
    bool GetCurrentNodeName(std::string* name) const;

    bool GetTokenVector(const char* key, const TTokenVector** tokens) const;
    bool GetTokenString(const char* key, std::string* value) const;
    bool GetTokenInteger(const char* key, int32_t* value) const;
    bool GetTokenLong(const char* key, int32_t* value) const;
    bool GetTokenDoubleWord(const char* key, uint32_t* value) const;
    bool GetTokenWord(const char* key, uint16_t* value) const;
    bool GetTokenByte(const char* key, uint8_t* value) const;
    bool GetTokenFloat(const char* key, float* value) const;
    bool GetTokenVector2(const char* key, float* x, float* y) const;
    bool GetTokenVector3(const char* key, float* x, float* y, float* z) const;
    bool GetTokenPosition(const char* key, float* x, float* y, float* z) const;
    bool GetTokenD3DVector(const char* key, float* x, float* y, float* z) const;
    bool GetTokenColor(const char* key, float* r, float* g, float* b, float* a) const;
    bool GetTokenD3DColor(const char* key, float* r, float* g, float* b, float* a) const;

    // Parses bytes already in memory as the named file (Load after the read; fuzz targets).
    bool LoadFromMemory(const char* fileName, const void* bytes, uint32_t size);

private:
    bool LoadGroup(SGroupNode* node, int depth);
    void ReadList(const std::string& key, SGroupNode* node);
    const TTokenVector* FindTokens(const char* key) const;
    bool GetTokenInt64(const char* key, int64_t* value) const;
    void ReleaseNodes();

    std::string m_fileName;
    std::vector<char> m_buffer;
    uint32_t m_bufferSize = 0;
    std::size_t m_lineIndex = 0;
    CMemoryTextFileLoader m_lines;
    SGroupNode m_root;
    SGroupNode* m_current = nullptr;
    std::vector<SGroupNode*> m_nodes;
};
