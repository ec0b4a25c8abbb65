// Shared helpers of the project-file tests: a fully filled model, a scratch
// folder, file access and a host that records its messages.
#pragma once

#include <string>
#include <vector>

#include "engine/model.h"

namespace tw::kvstest {

// Records every message box instead of showing it.
class TRecordingHost : public THost {
public:
    void ShowMessage(const std::string &text) override { Messages.push_back(text); }
    std::vector<std::string> Messages;
};

// A model with NZL supply and NAL exhaust coils whose every stored field of
// all fourteen lists holds a value of its own (designated supply-only records
// for every supply coil). EXACT picks values of few digits (k/4); otherwise
// they take all 17 significant digits (k/7).
void FillProject(TModel &m, int nzl, int nal, bool exact);

// The main-window start values: "||0|0|0|" and "0|30|0|0|0|0|20|40|20|40|3||0|0|".
void SetStartWindow(TModel &m);

// A fresh empty folder under the system's temporary folder, removed with its
// content on destruction.
class TScratchDir {
public:
    TScratchDir();
    ~TScratchDir();
    TScratchDir(const TScratchDir &) = delete;
    TScratchDir &operator=(const TScratchDir &) = delete;
    std::string Path(const std::string &name) const { return dir_ + "/" + name; }
    std::vector<std::string> Entries() const;  // names in the folder

private:
    std::string dir_;
};

std::string ReadFile(const std::string &path);
void WriteFile(const std::string &path, const std::string &data);
std::string FixturePath(const std::string &name);

// Lines of TEXT split at CR LF (the writer's line end).
std::vector<std::string> CrLfLines(const std::string &text);

// The items of a line, each the text before one "|": item k is field k of a
// coil line (item 0 the tag).
std::vector<std::string> Items(const std::string &line);

}  // namespace tw::kvstest
