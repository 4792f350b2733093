"""A mail server for one connection, on loopback. It insists on STARTTLS and a login.

Usage: smtp_server.py FOLDER [plain]. It makes FOLDER/certificate.pem, prints its port, and when the connection
has ended prints what it was told as JSON. A plain one offers no STARTTLS, and takes a login without it.
"""

import asyncio
import email
import email.policy
import json
import logging
import ssl
import subprocess
import sys
import warnings
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

PATIENCE_SECONDS = 60


def make_tls(folder):
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-days", "1", "-subj", "/CN=localhost",
         "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


class Recorder:
    def __init__(self):
        self.heard = {}

    def authenticate(self, server, session, envelope, mechanism, login):
        self.heard.update(user=login.login.decode(), password=login.password.decode())
        return AuthResult(success=True)

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        self.heard.update(sender=envelope.mail_from, recipient=",".join(envelope.rcpt_tos),
                          subject=message["Subject"], body=message.get_content().replace("\r\n", "\n"))
        return "250 OK"


async def serve(folder, plain):
    recorder, tls, ended = Recorder(), make_tls(folder), asyncio.Event()

    class Session(SMTP):
        def connection_lost(self, error):
            super().connection_lost(error)
            ended.set()

        async def handle_exception(self, error):
            ended.set()  # A refused handshake.
            return "454 TLS not available"

    def new_session():
        if plain:
            return Session(recorder, hostname="localhost", auth_required=True, auth_require_tls=False,
                           authenticator=recorder.authenticate)
        return Session(recorder, hostname="localhost", tls_context=tls, require_starttls=True,
                       auth_required=True, authenticator=recorder.authenticate)

    server = await asyncio.get_running_loop().create_server(new_session, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.wait_for(ended.wait(), PATIENCE_SECONDS)
    print(json.dumps(recorder.heard), flush=True)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve(Path(sys.argv[1]), sys.argv[2:] == ["plain"]))
