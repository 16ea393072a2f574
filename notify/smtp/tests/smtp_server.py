#!/usr/bin/python3
"""Mail server for the mail client's tests.

usage: smtp_server.py CONFIG.json

Binds 127.0.0.1 on a free port, prints the port on its first stdout line and serves until killed
or until its stdin closes.
The configuration (JSON, UTF-8) chooses the mode:

  {"mode": "aiosmtpd", "tls": "none" | "starttls" | "direct", "cert": PEM, "key": PEM,
   "mechanism": "LOGIN" | "PLAIN" | "CRAM-MD5" | "DIGEST-MD5" | "ALL", "user": ..., "password": ...,
   "realm": "..." (empty: a DIGEST-MD5 challenge without realm), "maildir": FOLDER}
      a server of the aiosmtpd package that announces only the mechanism given and checks the
      credentials; the raw bytes of every message received go to FOLDER/N.eml.

  {"mode": "script", "steps": [["send", TEXT] | ["recv"] | ["data"] | ["pause", MS] | ["close"] | ["hold"], ...],
   "transcript": FILE}
      plays the steps to each client: send writes the text, recv reads one line of the client,
      data reads the lines of a message up to its closing dot, pause waits (so that the client
      receives what was sent before as a block of its own), close ends the connection, hold stays
      silent until the client goes. Afterwards
      every further line is read as well, QUIT answered with 221. Every line the client sent is
      appended to FILE; "closed" is printed when a connection has ended.
"""
import asyncio
import hashlib
import hmac
import itertools
import json
import os
import re
import socket
import ssl
import sys
import threading
import time

ALL_MECHANISMS = ("LOGIN", "PLAIN", "CRAM-MD5", "DIGEST-MD5")


def listen():
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.bind(("127.0.0.1", 0))
    sock.listen(8)
    return sock


def md5(data):
    return hashlib.md5(data)


def digest_fields(answer):
    """The items of a DIGEST-MD5 answer: name=value or name="value", separated by commas."""
    return {name.decode(): (quoted if quoted is not None else plain)
            for name, quoted, plain in ((m.group(1), m.group(2), m.group(3))
                                        for m in re.finditer(rb'([a-z-]+)=(?:"([^"]*)"|([^,]*))', answer))}


def serve_aiosmtpd(config, sock):
    try:
        from aiosmtpd.smtp import SMTP, AuthResult, MISSING
    except ImportError:
        sys.exit("smtp_server.py: the Python module aiosmtpd is missing (Debian package python3-aiosmtpd)")

    user = config["user"].encode("utf-8")
    password = config["password"].encode("utf-8")
    realm = config.get("realm", "").encode("utf-8")
    maildir = config["maildir"]
    numbers = itertools.count(1)
    challenges = itertools.count(1)

    def authenticator(server, session, envelope, mechanism, auth_data):
        good = auth_data.login == user and auth_data.password == password
        return AuthResult(success=good, handled=False)

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            path = os.path.join(maildir, f"{next(numbers)}.eml")
            with open(path + ".part", "wb") as mail:
                mail.write(envelope.original_content)
            os.replace(path + ".part", path)
            return "250 OK"

        async def auth_CRAM__MD5(self, server, args):
            challenge = b"<%d.%d@localhost>" % (os.getpid(), next(challenges))
            answer = await server.challenge_auth(challenge)
            if answer is MISSING:
                return AuthResult(success=False, handled=True)
            name, _, digest = answer.rpartition(b" ")
            expected = hmac.new(password, challenge, "md5").hexdigest().encode()
            return AuthResult(success=name == user and hmac.compare_digest(digest, expected), handled=False)

        async def auth_DIGEST__MD5(self, server, args):
            nonce = b"OA6MG9tEQGm2hh%d" % next(challenges)
            items = ([b'realm="%s"' % realm] if realm else []) + [
                b'nonce="%s"' % nonce, b'qop="auth"', b"charset=utf-8", b"algorithm=md5-sess"]
            answer = await server.challenge_auth(b",".join(items))
            if answer is MISSING:
                return AuthResult(success=False, handled=True)
            fields = digest_fields(answer)
            uri = b"smtp/127.0.0.1"
            cnonce = fields.get("cnonce", b"")

            def response(a2_start):
                h1 = md5(user + b":" + realm + b":" + password).digest()
                ha1 = md5(h1 + b":" + nonce + b":" + cnonce).hexdigest().encode()
                ha2 = md5(a2_start + uri).hexdigest().encode()
                return md5(b":".join([ha1, nonce, b"00000001", cnonce, b"auth", ha2])).hexdigest().encode()

            good = (fields.get("username") == user and fields.get("nonce") == nonce
                    and fields.get("digest-uri") == uri and fields.get("realm", b"") == realm
                    and fields.get("nc") == b"00000001" and fields.get("qop") == b"auth" and len(cnonce) >= 16
                    and fields.get("response") == response(b"AUTHENTICATE:"))
            if not good:
                return AuthResult(success=False, handled=False)
            closing = await server.challenge_auth(b"rspauth=" + response(b":"))
            if closing is MISSING:
                return AuthResult(success=False, handled=True)
            return AuthResult(success=closing == b"", handled=False)

    tls = config.get("tls", "none")
    context = None
    if tls != "none":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(config["cert"], config["key"])
    mechanism = config.get("mechanism", "ALL")
    excluded = [] if mechanism == "ALL" else [m for m in ALL_MECHANISMS if m != mechanism]
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def factory():
        return SMTP(Handler(), hostname="localhost", loop=loop, authenticator=authenticator,
                    auth_exclude_mechanism=excluded,
                    tls_context=context if tls == "starttls" else None,
                    auth_require_tls=tls == "starttls")

    loop.run_until_complete(loop.create_server(factory, sock=sock, ssl=context if tls == "direct" else None))
    print(sock.getsockname()[1], flush=True)
    loop.run_forever()


def play(steps, conn, reader, transcript):
    def received():
        line = reader.readline()
        if line:
            transcript.write(line)
            transcript.flush()
        return line

    for step in steps:
        kind = step[0]
        if kind == "send":
            conn.sendall(step[1].encode("utf-8"))
        elif kind == "recv":
            if not received():
                return
        elif kind == "data":
            while True:
                line = received()
                if not line:
                    return
                if line == b".\r\n":
                    break
        elif kind == "pause":
            time.sleep(step[1] / 1000)
        elif kind == "close":
            return
        elif kind == "hold":
            while received():
                pass
            return
    while True:
        line = received()
        if not line:
            return
        if line.upper().startswith(b"QUIT"):
            conn.sendall(b"221 Bye\r\n")


def serve_script(config, sock):
    print(sock.getsockname()[1], flush=True)
    while True:
        conn, _ = sock.accept()
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            with conn, conn.makefile("rb") as reader, open(config["transcript"], "ab") as transcript:
                play(config["steps"], conn, reader, transcript)
        except OSError:
            pass
        print("closed", flush=True)


def end_with_parent():
    """The test program holds the other end of stdin: when it ends, even by a crash, the server ends too."""
    def watch():
        sys.stdin.buffer.read()
        os._exit(0)
    threading.Thread(target=watch, daemon=True).start()


def main():
    end_with_parent()
    with open(sys.argv[1], encoding="utf-8") as file:
        config = json.load(file)
    sock = listen()
    if config["mode"] == "aiosmtpd":
        serve_aiosmtpd(config, sock)
    else:
        serve_script(config, sock)


if __name__ == "__main__":
    main()
