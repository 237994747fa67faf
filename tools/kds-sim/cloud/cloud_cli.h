#pragma once

class QCommandLineParser;
class QObject;

// The simulated cloud service on the simulator's command line:
//   --https HOST:PORT        where to listen (default 127.0.0.1:8443; loopback addresses only)
//   --tls-dir DIR            where to write ca.pem (the CA the KDS must trust) and the server certificate
//   --cloud-fail PATH=FAULT  a fault for one path or "*": status:NNN, jwt_to, jwt_ko, wrong-kind, silent,
//                            redirect:URL (302 Found to URL)
//   --cloud-rogue-cert       present a certificate of another authority
//   --cloud-no-handshake     accept connections but never start TLS (connect timeouts)
// start prints "listening https://HOST:PORT" once ready, or why it could not start: false for a bad
// option or an explicit --https that cannot listen; a taken default port only skips the cloud service.
namespace CloudCli {
void addOptions(QCommandLineParser &parser);
bool start(const QCommandLineParser &parser, QObject *parent);
} // namespace CloudCli
