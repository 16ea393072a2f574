#!/usr/bin/python3
"""Loopback servers for the FTP client's tests.

usage: ftp_test_server.py MODE FOLDER [USER PASSWORD]

Starts one server on 127.0.0.1 and a free port, prints the port on its first stdout line and
serves until its stdin closes or it is terminated; the server it started ends with it.

  vsftpd-explicit, vsftpd-implicit
      vsftpd with AUTH TLS required, or with TLS from the first byte (implicit_ssl), for the
      anonymous account (any password), which may upload, rename and download. The served folder is
      FOLDER/root; the server's self-signed certificate for 127.0.0.1 is FOLDER/server.pem, and
      FOLDER/other.pem is a second certificate that does not vouch for the server.
  pyftpdlib
      plain FTP with the one account USER / PASSWORD on FOLDER/root.
  tinyproxy
      an HTTP proxy that tunnels CONNECT to any port of 127.0.0.1; its log is FOLDER/proxy.log.
"""
import ctypes
import os
import signal
import socket
import subprocess
import sys
import threading
import time


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as sock:
        sock.bind(("127.0.0.1", 0))
        return sock.getsockname()[1]


def wait_listening(port, child):
    for _ in range(200):
        if child.poll() is not None:
            sys.exit("ftp_test_server.py: the server ended at once")
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return
        except OSError:
            time.sleep(0.05)
    sys.exit("ftp_test_server.py: the server does not listen")


def end_with_parent():
    # A parent killed without a chance to clean up still takes the server with it.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)


def make_certificate(folder, name):
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                    "-keyout", os.path.join(folder, name + ".key"), "-out", os.path.join(folder, name + ".pem")],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def served_root(folder):
    root = os.path.join(folder, "root")
    os.makedirs(root, exist_ok=True)
    return root


def start_vsftpd(folder, implicit):
    make_certificate(folder, "server")
    make_certificate(folder, "other")
    root = served_root(folder)
    port = free_port()
    config = os.path.join(folder, "vsftpd.conf")
    with open(config, "w") as out:
        out.write("\n".join([
            "listen=YES", "listen_ipv6=NO", "listen_address=127.0.0.1", "listen_port=%d" % port,
            "background=NO",
            # Without this vsftpd refuses a writable chroot of the anonymous account.
            "run_as_launching_user=YES", "seccomp_sandbox=NO", "isolate=NO", "isolate_network=NO",
            "anonymous_enable=YES", "local_enable=NO", "no_anon_password=NO", "anon_root=" + root,
            "allow_writeable_chroot=YES", "write_enable=YES", "anon_upload_enable=YES", "anon_mkdir_write_enable=YES",
            "anon_other_write_enable=YES", "anon_world_readable_only=NO", "anon_umask=022",
            "pasv_enable=YES", "pasv_address=127.0.0.1", "connect_from_port_20=NO",
            "ssl_enable=YES", "allow_anon_ssl=YES", "force_anon_logins_ssl=YES", "force_anon_data_ssl=YES",
            "require_ssl_reuse=NO", "ssl_ciphers=HIGH", "implicit_ssl=%s" % ("YES" if implicit else "NO"),
            "rsa_cert_file=" + os.path.join(folder, "server.pem"),
            "rsa_private_key_file=" + os.path.join(folder, "server.key"),
            "xferlog_enable=NO", "dual_log_enable=NO", "vsftpd_log_file=" + os.path.join(folder, "vsftpd.log"),
            "",
        ]))
    child = subprocess.Popen(["/usr/sbin/vsftpd", config], preexec_fn=end_with_parent, stdin=subprocess.DEVNULL)
    return child, port


def start_tinyproxy(folder):
    port = free_port()
    config = os.path.join(folder, "tinyproxy.conf")
    with open(config, "w") as out:
        out.write("\n".join([
            "User nobody", "Group nogroup", "Port %d" % port, "Listen 127.0.0.1", "Timeout 120",
            "Allow 127.0.0.1", "LogLevel Connect", "LogFile \"%s\"" % os.path.join(folder, "proxy.log"),
            "MaxClients 20", "DisableViaHeader Yes", "",
        ]))
    # The unprivileged proxy writes its log into the folder.
    os.chmod(folder, 0o777)
    child = subprocess.Popen(["/usr/bin/tinyproxy", "-d", "-c", config], preexec_fn=end_with_parent,
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return child, port


def serve_pyftpdlib(folder, user, password):
    try:
        from pyftpdlib.authorizers import DummyAuthorizer
        from pyftpdlib.handlers import FTPHandler
        from pyftpdlib.servers import FTPServer
    except ImportError:
        sys.exit("ftp_test_server.py: the Python module pyftpdlib is missing (Debian package python3-pyftpdlib)")
    import logging
    logging.disable(logging.CRITICAL)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, served_root(folder), perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.masquerade_address = "127.0.0.1"
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    threading.Thread(target=watch_stdin, args=(None,), daemon=True).start()
    server.serve_forever()


def watch_stdin(child):
    sys.stdin.read()
    if child is not None:
        child.terminate()
        try:
            child.wait(10)
        except subprocess.TimeoutExpired:
            child.kill()
    os._exit(0)


def main():
    mode, folder = sys.argv[1], sys.argv[2]
    if mode == "pyftpdlib":
        serve_pyftpdlib(folder, sys.argv[3], sys.argv[4])
        return
    if mode in ("vsftpd-explicit", "vsftpd-implicit"):
        child, port = start_vsftpd(folder, mode == "vsftpd-implicit")
    elif mode == "tinyproxy":
        child, port = start_tinyproxy(folder)
    else:
        sys.exit("ftp_test_server.py: unknown mode " + mode)
    signal.signal(signal.SIGTERM, lambda *_: (child.terminate(), os._exit(0)))
    wait_listening(port, child)
    print(port, flush=True)
    watch_stdin(child)


if __name__ == "__main__":
    main()
