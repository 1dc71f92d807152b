// A throw-away identity for serving TLS on loopback, so that no key is kept in the repository.
#pragma once

#include <string>

namespace sample {

struct Certificate {
  std::string pem;
  std::string keyPem;
};

// A self-signed certificate for the DNS name `hostName`, valid for a day.
Certificate MakeCertificate(const std::string& hostName);

}  // namespace sample
