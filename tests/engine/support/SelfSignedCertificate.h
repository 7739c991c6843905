#pragma once

#include <filesystem>

namespace enginetest {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files: a TLS server
// with it is one no client should trust.
bool writeSelfSignedCertificate(const std::filesystem::path& certFile,
                                const std::filesystem::path& keyFile);

}  // namespace enginetest
