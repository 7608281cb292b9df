#!/usr/bin/python3
"""A local FTP server for the transfer tests (pyftpdlib).

Binds 127.0.0.1 on a free port and prints "PORT <n>" once it listens.
--tls explicit adds AUTH TLS with the given certificate and key.
--refuse NAME answers 552 after receiving a file of that name (the data
arrives, the final reply refuses it). --short NAME sends only the first half
of that file on RETR but reports success. --truncate NAME keeps only half of a received file of that name
and still confirms it. --readonly DIR (relative to the
root) allows listing and downloading only. --drop NAME ends the server
process abruptly once 256 KB of that file have been sent or received, so
that both the control and the data connection drop mid-transfer.
"""
import argparse
import io
import logging
import os
import sys
import tempfile

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--tls", choices=["none", "explicit"], default="none")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--refuse", default="")
    parser.add_argument("--short", default="")
    parser.add_argument("--truncate", default="")
    parser.add_argument("--readonly", default="")
    parser.add_argument("--drop", default="")
    args = parser.parse_args()

    logging.basicConfig(level=logging.DEBUG if os.environ.get("FTP_DEBUG") else logging.WARNING, stream=sys.stderr)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    if args.readonly:
        authorizer.override_perm(args.user, os.path.join(args.root, args.readonly), perm="elr", recursive=True)

    if args.tls == "explicit":
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

        base_handler, base_dtp = TLS_FTPHandler, TLS_DTPHandler
    else:
        base_handler, base_dtp = FTPHandler, DTPHandler

    class Dtp(base_dtp):
        def readable(self):
            # pyftpdlib 1.5 closes a data channel that is not yet receiving
            # while its TLS handshake is still under way.
            if getattr(self, "_ssl_accepting", False):
                return True
            return super().readable()

        def handle_close(self):
            if (not self._closed and self.receive and args.refuse and self.file_obj is not None
                    and os.path.basename(self.file_obj.name) == args.refuse):
                self.transfer_finished = False
                self._resp = ("552 File refused by the server.", logging.debug)
                self.close()
                return
            super().handle_close()

    class Dropping:
        """A file whose transfer kills the server part-way."""

        limit = 256 * 1024

        def __init__(self, file):
            self._file = file
            self._moved = 0

        def _count(self, amount):
            self._moved += amount
            if self._moved >= self.limit:
                os._exit(3)

        def read(self, *args):
            data = self._file.read(*args)
            self._count(len(data))
            return data

        def write(self, data):
            self._count(len(data))
            return self._file.write(data)

        def __getattr__(self, name):
            return getattr(self._file, name)

    class Fs(AbstractedFS):
        def open(self, filename, mode):
            if args.drop and os.path.basename(filename) == args.drop:
                return Dropping(super().open(filename, mode))
            if args.short and "r" in mode and os.path.basename(filename) == args.short:
                with open(filename, "rb") as whole:
                    data = whole.read()
                half = tempfile.NamedTemporaryFile(delete=True)
                half.write(data[: len(data) // 2])
                half.flush()
                half.seek(0)
                return half
            return super().open(filename, mode)

    class Handler(base_handler):
        def on_file_received(self, file):
            # Loses the second half of the file but still confirms it.
            if args.truncate and os.path.basename(file) == args.truncate:
                with open(file, "r+b") as stored:
                    stored.truncate(os.path.getsize(file) // 2)

    Handler.authorizer = authorizer
    Handler.dtp_handler = Dtp
    Handler.abstracted_fs = Fs
    Handler.banner = "test server ready"
    if args.drop:
        Handler.use_sendfile = False
    Handler.permit_foreign_addresses = False
    if args.tls == "explicit":
        Handler.certfile = args.cert
        Handler.keyfile = args.key
        Handler.tls_control_required = True
        Handler.tls_data_required = True

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
