/*
 * Provides a local TLS server whose certificate no authority vouches for, so that a client's
 * certificate check can be tested. The constructor makes the key and certificate and then starts a
 * thread that serves one client; the destructor wakes and joins that thread before it frees what
 * the thread uses.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <thread>

#include "tests/engine/net/LoopbackListener.h"

namespace engine {

/// Speaks TLS on this machine with a certificate that it signed itself, to one client, and answers "ok" if the client
/// goes on with it.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    _key = EVP_EC_gen("P-256");
    _certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(_certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(_certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(_certificate), kValidSeconds);
    X509_set_pubkey(_certificate, _key);
    X509_NAME* name = X509_get_subject_name(_certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(_certificate, name);
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(_certificate, _key, EVP_sha256());
    _context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(_context, _certificate);
    SSL_CTX_use_PrivateKey(_context, _key);

    _thread = std::thread([this] { Serve(); });
  }

  ~SelfSignedServer() {
    // Without this, `join` would wait forever if no client ever came.
    _listener.StopAccepting();
    _thread.join();
    SSL_CTX_free(_context);
    X509_free(_certificate);
    EVP_PKEY_free(_key);
  }

  SelfSignedServer(const SelfSignedServer&) = delete;
  SelfSignedServer& operator=(const SelfSignedServer&) = delete;

  int Port() const { return _listener.Port(); }

 private:
  static constexpr long kValidSeconds = 3600;

  void Serve() {
    const int client = _listener.Accept();
    if (client < 0) return;
    SSL* session = SSL_new(_context);
    SSL_set_fd(session, client);
    // A client that refuses the certificate breaks off the handshake, so nothing is sent and only
    // the cleanup remains.
    if (SSL_accept(session) == 1) {
      constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      SSL_write(session, kReply.data(), static_cast<int>(kReply.size()));
      SSL_shutdown(session);
    }
    SSL_free(session);
    close(client);
  }

  EVP_PKEY* _key = nullptr;
  X509* _certificate = nullptr;
  SSL_CTX* _context = nullptr;
  LoopbackListener _listener{1};
  std::thread _thread;
};

}  // namespace engine
