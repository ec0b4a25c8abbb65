// The reference projects: a handful of complete run-around-coil systems built
// in code, written with the program's own project writer into tests/data and
// opened from there by the end-to-end checks and the benchmarks.
#pragma once

#include <string>
#include <vector>

#include "engine/model.h"

namespace tw::reference {

struct TReferenceProject {
    std::string File;         // file name inside tests/data
    std::string Description;  // what the project exercises
};

// Every reference project, smallest first.
const std::vector<TReferenceProject> &ReferenceProjects();

// Fills M (fresh from FORMCREATE) with the project of that file name; throws
// std::invalid_argument for an unknown name.
void BuildReferenceProject(TModel &M, const std::string &File);

// The saved file text of the project, with a fixed save time so the files in
// tests/data can be compared with a fresh build.
std::string ReferenceProjectText(const std::string &File);

// Absolute path of a reference file in tests/data.
std::string ReferencePath(const std::string &File);

}  // namespace tw::reference
