/*
 * Parses a text file line by line into a tree of groups, each holding its values in a map from key
 * CRC to tokens. LoadFromMemory copies the bytes, and LoadGroup calls itself for nested groups and
 * ReadList for lists, all advancing the shared m_lineIndex. Afterwards the SetChildNode family
 * moves m_current through the tree and the GetToken methods read from that node alone. Nodes come
 * from a pool shared by all loaders, and Cache keeps whole loaders by file name.
 */
#include "resource/TextFileLoader.h"

#include "base/LogFile.h"
#include "pack/CRC32.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// The node pool and the cache of loaders live and die as one: the cached loaders give their
// nodes back before the pool deletes them. Every loader reaches it as it is made, so it is made
// before, and outlives, any object that makes a loader while it is built, such as a scene kept
// until the end of the process whose destructor calls DestroySystem. Two separate statics were
// made at different first uses and so could die in either order, the pool first.
struct SLoaderSystem
{
    CDynamicPool<CTextFileLoader::SGroupNode> pool;
    std::map<uint32_t, std::unique_ptr<CTextFileLoader>> cache;

    SLoaderSystem() = default;
    SLoaderSystem(const SLoaderSystem&) = delete;
    SLoaderSystem& operator=(const SLoaderSystem&) = delete;

    ~SLoaderSystem()
    {
        cache.clear();
        pool.Destroy();
    }
};

SLoaderSystem& LoaderSystem()
{
    static SLoaderSystem system;
    return system;
}

CDynamicPool<CTextFileLoader::SGroupNode>& NodePool()
{
    return LoaderSystem().pool;
}

std::map<uint32_t, std::unique_ptr<CTextFileLoader>>& LoaderCache()
{
    return LoaderSystem().cache;
}

// Once switched on by SetCacheMode it stays on for the rest of the process.
bool s_isCacheMode = false;

uint32_t Crc(const std::string& text)
{
    return GetCRC32(text.data(), text.size());
}

uint32_t Crc(const char* text)
{
    return GetCRC32(text, std::strlen(text));
}

std::string Lower(const std::string& text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool StartsWith(const std::string& text, char c)
{
    return !text.empty() && text[0] == c;
}
} // namespace

// Nodes are reused through the pool, so everything is reset here. Children are only forgotten, not
// freed, because the loader's m_nodes lists them too.
void CTextFileLoader::SGroupNode::Clear()
{
    nameCrc = 0;
    name.clear();
    tokenVectors.clear();
    parent = nullptr;
    children.clear();
}

CTextFileLoader::CTextFileLoader()
{
    LoaderSystem();
    // The root is a member and never enters m_nodes. Its null parent is what SetParentNode and
    // GetCurrentNodeName recognise it by.
    m_root.name = "global";
    m_root.nameCrc = Crc(m_root.name);
    m_current = &m_root;
    m_nodes.reserve(128);
}

CTextFileLoader::~CTextFileLoader()
{
    ReleaseNodes();
}

void CTextFileLoader::ReleaseNodes()
{
    // The flat list holds the nodes of every depth, so no walk of the tree is needed.
    for (SGroupNode* node : m_nodes)
    {
        node->Clear();
        NodePool().Free(node);
    }
    m_nodes.clear();
}

bool CTextFileLoader::Load(const char* fileName)
{
    // Cleared first so that IsEmpty is true when the file cannot be read.
    m_fileName.clear();
    CLumoPackManager* manager = CLumoPackManager::InstancePtr();
    if (!fileName || !manager)
        return false;
    CMappedFile file;
    const void* data = nullptr;
    if (!manager->Get(file, fileName, &data))
        return false;
    return LoadFromMemory(fileName, data, file.Size());
}

bool CTextFileLoader::LoadFromMemory(const char* fileName, const void* bytes, uint32_t size)
{
    // Bind takes the size as an int, so a larger one could not be passed on.
    if (size > static_cast<uint32_t>(INT_MAX))
        return false;
    // The buffer only grows. After a smaller file old bytes remain past size, which is why Bind is
    // given the size and not the buffer's length.
    if (m_buffer.size() < size)
        m_buffer.assign(size, 0);
    if (size)
        std::memcpy(m_buffer.data(), bytes, size);
    m_bufferSize = size;
    // Set before parsing because LoadGroup prints it in its log lines.
    m_fileName = fileName;
    m_lineIndex = 0;
    m_lines.Bind(static_cast<int>(size), m_buffer.data());
    return LoadGroup(&m_root, 0);
}

// Joins the tokens of all lines up to the closing brace into one flat vector: the lines "a 1" and
// "b 2" give a, 1, b, 2. It stops with m_lineIndex on the brace line, and the loop in LoadGroup
// then steps over it.
void CTextFileLoader::ReadList(const std::string& key, SGroupNode* node)
{
    TTokenVector values;
    TTokenVector tokens;
    for (; m_lineIndex < m_lines.GetLineCount(); ++m_lineIndex)
    {
        if (!m_lines.SplitLine(m_lineIndex, tokens, " \t"))
            continue;
        if (StartsWith(tokens[0], '{'))
            continue;
        if (StartsWith(tokens[0], '}'))
            break;
        values.insert(values.end(), tokens.begin(), tokens.end());
    }
    // When the key already has a value in this node, the earlier one stays.
    node->tokenVectors.emplace(Crc(key), std::move(values));
}

bool CTextFileLoader::LoadGroup(SGroupNode* node, int depth)
{
    // The root is depth 0, so 64 nested groups are accepted and the 65th fails.
    if (depth > kMaxGroupDepth)
    {
        TraceError("CTextFileLoader::LoadGroup : groups nested too deep (filename: %s line: %d)", m_fileName.c_str(),
                   static_cast<int>(m_lineIndex));
        return false;
    }
    // Counts the opening braces of this group only, since a nested group counts its own in its own
    // call. A closing brace is valid when exactly one was opened; at the end of the text the count
    // must be 0, so a group whose closing brace is missing fails the load.
    int braces = 0;
    TTokenVector tokens;
    for (; m_lineIndex < m_lines.GetLineCount(); ++m_lineIndex)
    {
        const int status = m_lines.SplitLineWithStatus(m_lineIndex, tokens, " \t");
        if (status == CMemoryTextFileLoader::SPLIT_EMPTY)
            continue;
        if (status == CMemoryTextFileLoader::SPLIT_OPEN_QUOTE)
        {
            // Only this line is lost; parsing goes on with the next one.
            TraceError("cannot find \" in %s:%lu", m_fileName.c_str(), static_cast<unsigned long>(m_lineIndex));
            continue;
        }
        // Only the key is lowered; the values keep their case.
        const std::string key = Lower(tokens[0]);
        if (StartsWith(key, '{'))
        {
            ++braces;
            continue;
        }
        if (StartsWith(key, '}'))
            return braces == 1;
        if (key == "group" && tokens.size() == 2)
        {
            SGroupNode* child = NodePool().Alloc();
            // A pooled node may have been used before. It is listed in m_nodes before its content
            // is parsed, so it is given back even if the parse fails.
            child->Clear();
            m_nodes.push_back(child);
            child->parent = node;
            child->name = Lower(tokens[1]);
            child->nameCrc = Crc(child->name);
            node->children.push_back(child);
            // The child starts on the line after its header and returns with m_lineIndex on its
            // closing brace, which the loop's increment then passes.
            ++m_lineIndex;
            if (!LoadGroup(child, depth + 1))
                return false;
            continue;
        }
        if (key == "list" && tokens.size() == 2)
        {
            ++m_lineIndex;
            ReadList(Lower(tokens[1]), node);
            // The list ran to the end of the text without a closing brace, so there is no line
            // left to step over.
            if (m_lineIndex >= m_lines.GetLineCount())
                break;
            continue;
        }
        // A group or list line without exactly one name is ignored and not stored as an ordinary
        // key.
        if (key == "group" || key == "list")
            continue;
        if (tokens.size() == 1)
        {
            TraceError("CTextFileLoader::LoadGroup : must have a value (filename: %s line: %d key: %s)",
                       m_fileName.c_str(), static_cast<int>(m_lineIndex), key.c_str());
            return braces == 0;
        }
        tokens.erase(tokens.begin());
        // The first occurrence of a key in a node wins; a later one is dropped.
        node->tokenVectors.emplace(Crc(key), std::move(tokens));
        // The vector may have been moved from, so it is replaced to give the next line a known
        // state.
        tokens = TTokenVector();
    }
    return braces == 0;
}

CTextFileLoader* CTextFileLoader::Cache(const char* fileName)
{
    if (!fileName)
        return nullptr;
    auto& cache = LoaderCache();
    // The CRC is of the name exactly as passed, so two spellings of one path make two entries.
    const uint32_t crc = Crc(fileName);
    auto found = cache.find(crc);
    if (found != cache.end() && s_isCacheMode)
    {
        // Callers share one loader and its cursor, so an earlier caller may have left it deep in
        // the tree.
        found->second->SetTop();
        return found->second.get();
    }
    auto loader = std::make_unique<CTextFileLoader>();
    // The result is not checked: a failed loader is stored too, so in cache mode a missing file is
    // not looked for again.
    loader->Load(fileName);
    CTextFileLoader* raw = loader.get();
    // Replaces and deletes any earlier loader of this name. Without cache mode, a pointer from a
    // previous call with the same name must therefore no longer be used.
    cache[crc] = std::move(loader);
    return raw;
}

void CTextFileLoader::SetCacheMode()
{
    s_isCacheMode = true;
}

void CTextFileLoader::DestroySystem()
{
    // The cached loaders give their nodes back first, so the pool must still exist at this point.
    LoaderCache().clear();
    NodePool().Destroy();
}

void CTextFileLoader::SetTop()
{
    m_current = &m_root;
}

bool CTextFileLoader::SetChildNode(const char* name)
{
    if (!name)
        return false;
    // The name is not lowered here, so one with capitals finds nothing. Among children of the same
    // name the first in the file is taken, and on failure the cursor stays where it was.
    const uint32_t crc = Crc(name);
    for (SGroupNode* child : m_current->children)
    {
        if (child->nameCrc == crc)
        {
            m_current = child;
            return true;
        }
    }
    return false;
}

bool CTextFileLoader::SetChildNodeIndexed(const char* prefix, uint32_t index)
{
    char name[33];
    // Pads the index to at least two digits: prefix "part" gives "part03" for 3 and "part120" for
    // 120. Names longer than 32 characters are cut.
    std::snprintf(name, sizeof(name), "%s%02u", prefix ? prefix : "", index);
    return SetChildNode(name);
}

bool CTextFileLoader::SetChildNodeByIndex(uint32_t index)
{
    if (index >= m_current->children.size())
        return false;
    m_current = m_current->children[index];
    return true;
}

bool CTextFileLoader::SetParentNode()
{
    if (!m_current->parent)
        return false;
    m_current = m_current->parent;
    return true;
}

uint32_t CTextFileLoader::GetChildNodeCount() const
{
    return static_cast<uint32_t>(m_current->children.size());
}

bool CTextFileLoader::GetCurrentNodeName(std::string* name) const
{
    // The root reports no name, although it carries "global" internally.
    if (!m_current->parent)
        return false;
    *name = m_current->name;
    return true;
}

const TTokenVector* CTextFileLoader::FindTokens(const char* key) const
{
    if (!key)
        return nullptr;
    // Looks in the current node only; parents are not searched.
    const auto found = m_current->tokenVectors.find(Crc(key));
    return found == m_current->tokenVectors.end() ? nullptr : &found->second;
}

bool CTextFileLoader::GetTokenVector(const char* key, const TTokenVector** tokens) const
{
    // The caller receives a pointer into the tree, not a copy, so it must not outlive this loader.
    const TTokenVector* found = FindTokens(key);
    if (!found)
        return false;
    *tokens = found;
    return true;
}

bool CTextFileLoader::GetTokenString(const char* key, std::string* value) const
{
    const TTokenVector* found = FindTokens(key);
    // A list without entries is stored as an empty vector, so a key can exist and still have no
    // first value.
    if (!found || found->empty())
        return false;
    *value = found->front();
    return true;
}

bool CTextFileLoader::GetTokenInt64(const char* key, int64_t* value) const
{
    // Reads the leading decimal digits of the first token: "12abc" gives 12, and text without a
    // number gives 0 while still returning true.
    const TTokenVector* found = FindTokens(key);
    if (!found || found->empty())
        return false;
    *value = std::strtoll(found->front().c_str(), nullptr, 10);
    return true;
}

bool CTextFileLoader::GetTokenInteger(const char* key, int32_t* value) const
{
    // Keeps the low 32 bits, so values written as unsigned are accepted too: "4294967295" becomes
    // -1.
    int64_t wide = 0;
    if (!GetTokenInt64(key, &wide))
        return false;
    *value = static_cast<int32_t>(static_cast<uint32_t>(wide));
    return true;
}

bool CTextFileLoader::GetTokenLong(const char* key, int32_t* value) const
{
    return GetTokenInteger(key, value);
}

bool CTextFileLoader::GetTokenDoubleWord(const char* key, uint32_t* value) const
{
    // Keeps the low 32 bits, so "-1" becomes 4294967295.
    int64_t wide = 0;
    if (!GetTokenInt64(key, &wide))
        return false;
    *value = static_cast<uint32_t>(wide);
    return true;
}

bool CTextFileLoader::GetTokenWord(const char* key, uint16_t* value) const
{
    int64_t wide = 0;
    if (!GetTokenInt64(key, &wide))
        return false;
    *value = static_cast<uint16_t>(wide);
    return true;
}

bool CTextFileLoader::GetTokenByte(const char* key, uint8_t* value) const
{
    // Keeps the low 8 bits, so "300" becomes 44.
    int64_t wide = 0;
    if (!GetTokenInt64(key, &wide))
        return false;
    *value = static_cast<uint8_t>(wide);
    return true;
}

bool CTextFileLoader::GetTokenFloat(const char* key, float* value) const
{
    const TTokenVector* found = FindTokens(key);
    if (!found || found->empty())
        return false;
    *value = static_cast<float>(std::atof(found->front().c_str()));
    return true;
}

bool CTextFileLoader::GetTokenVector2(const char* key, float* x, float* y) const
{
    const TTokenVector* found = FindTokens(key);
    // The count must match exactly; otherwise the outputs are left untouched, so callers can set
    // defaults beforehand.
    if (!found || found->size() != 2)
        return false;
    *x = static_cast<float>(std::atof((*found)[0].c_str()));
    *y = static_cast<float>(std::atof((*found)[1].c_str()));
    return true;
}

bool CTextFileLoader::GetTokenVector3(const char* key, float* x, float* y, float* z) const
{
    const TTokenVector* found = FindTokens(key);
    if (!found || found->size() != 3)
        return false;
    *x = static_cast<float>(std::atof((*found)[0].c_str()));
    *y = static_cast<float>(std::atof((*found)[1].c_str()));
    *z = static_cast<float>(std::atof((*found)[2].c_str()));
    return true;
}

bool CTextFileLoader::GetTokenPosition(const char* key, float* x, float* y, float* z) const
{
    return GetTokenVector3(key, x, y, z);
}

bool CTextFileLoader::GetTokenD3DVector(const char* key, float* x, float* y, float* z) const
{
    return GetTokenVector3(key, x, y, z);
}

bool CTextFileLoader::GetTokenColor(const char* key, float* r, float* g, float* b, float* a) const
{
    const TTokenVector* found = FindTokens(key);
    // All four components are required, in the order r, g, b, a; there is no default for a missing
    // alpha.
    if (!found || found->size() != 4)
        return false;
    *r = static_cast<float>(std::atof((*found)[0].c_str()));
    *g = static_cast<float>(std::atof((*found)[1].c_str()));
    *b = static_cast<float>(std::atof((*found)[2].c_str()));
    *a = static_cast<float>(std::atof((*found)[3].c_str()));
    return true;
}

bool CTextFileLoader::GetTokenD3DColor(const char* key, float* r, float* g, float* b, float* a) const
{
    return GetTokenColor(key, r, g, b, a);
}
