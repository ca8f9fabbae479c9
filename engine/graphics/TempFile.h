#pragma once

#include "base/FileBase.h"

#include <string>

// A new file in the temporary folder, open for reading and writing, deleted when the object
// goes.
class CTempFile : public CFileBase
{
public:
    explicit CTempFile(const char* prefix = "lmb");
    ~CTempFile() override;

    const std::string& GetTempFileName() const { return m_tempFileName; }

private:
    std::string m_tempFileName;
};
