/*
 * Makes a self-signed certificate and its private key in memory with OpenSSL, and returns both as
 * PEM text. MakeCertificate fills in the certificate, with NameSubject for the names, then signs
 * it and has PemText write it out. Failures pass through Check or Own, which throw, and the owners
 * free what was made so far.
 */
#include "sample/server/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace sample {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make the local server's certificate");
}

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
  Check(object != nullptr);
  return {object, free};
}

template <class Write>
std::string PemText(Write write) {
  const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
  Check(write(memory.get()));
  char* text = nullptr;
  // The text belongs to the BIO, so it is copied before `memory` frees it.
  const long length = BIO_get_mem_data(memory.get(), &text);
  return {text, text + length};
}

void NameSubject(X509* certificate, const std::string& hostName) {
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* bytes = reinterpret_cast<const unsigned char*>(hostName.c_str());
  Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, bytes, -1, -1, 0));
  // Issuer and subject are the same, as a self-signed certificate requires.
  Check(X509_set_issuer_name(certificate, name));

  // TLS clients match the host against this extension rather than the common name.
  const std::string dnsName = "DNS:" + hostName;
  const auto extension =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, dnsName.c_str()),
          X509_EXTENSION_free);
  Check(X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

Certificate MakeCertificate(const std::string& hostName) {
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  Check(X509_set_version(certificate.get(), X509_VERSION_3));
  Check(ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1));
  // Starts a day back, so that a client whose clock is a little behind accepts it.
  Check(X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds));
  Check(X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDaySeconds));
  Check(X509_set_pubkey(certificate.get(), key.get()));
  NameSubject(certificate.get(), hostName);
  // The signature covers the fields set above, so it has to come last.
  Check(X509_sign(certificate.get(), key.get(), EVP_sha256()));

  return {.pem = PemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
          .keyPem = PemText([&](BIO* out) {
            // Without a cipher the key is written unencrypted, and the listener can load it
            // without a password.
            return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
          })};
}

}  // namespace sample
