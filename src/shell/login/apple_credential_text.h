#pragma once

#include <string>

namespace qb {

struct AppleCredential;

// An Apple ID credential for the log. Its token and its authorization code appear only as lengths.
std::string DescribeAppleIdCredential(const AppleCredential& credential);

}  // namespace qb
