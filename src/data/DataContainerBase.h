// A record that outlasts the run in a cache file of its own.
#pragma once

#include <string>

namespace solvanta::TWGFramework {

class DataContainerBase {
public:
    virtual ~DataContainerBase() = default;

    // Throws FileError, and leaves the old file, when the disk refuses.
    virtual void SaveDataToTextFile();

    // The same, written in the background; a refusal is logged then.
    void SaveDataToTextFileSoon() const;

    const char* FileName() const { return fileName; }
    bool IsCompressed() const { return compression; }

protected:
    DataContainerBase(bool compression, const char* fileName)
        : compression(compression), fileName(fileName) {}
    DataContainerBase(const DataContainerBase&) = default;
    DataContainerBase& operator=(const DataContainerBase&) = default;

    virtual std::string ToJsonText() const = 0;

private:
    std::string TextToSave() const;

    bool compression;
    const char* fileName;
};

}  // namespace solvanta::TWGFramework
