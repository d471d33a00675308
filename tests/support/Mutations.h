#pragma once

#include <functional>
#include <string>

/// Hands a reader of outside input damaged copies of a good sample: at most `iCount` truncations, then `iCount`
/// mutations, which are the same in every run. It stops at the first copy that fails the test, throws, or has the
/// reader allocate without measure, and prints what was done to it.
///
/// For a longer search, the environment variable PELORN_MUTATION_FACTOR multiplies the count.
void ForEachDamagedCopy(const std::string& iSample, int iCount, const std::function<void(const std::string&)>& iRead);
