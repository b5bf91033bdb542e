"""A mail server for the e-mail tests: 127.0.0.1 only, STARTTLS required, AUTH with one
user (a sixth argument "tls11" makes it offer nothing above TLS 1.1). Each message is written to the output folder; the port goes to the file "puerto"
there once the server listens. Ends when its standard input closes."""
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

salida, cert, llave, usuario, clave = sys.argv[1:6]


class Buzon:
    async def handle_DATA(self, server, session, envelope):
        n = len([f for f in os.listdir(salida) if f.endswith(".eml")])
        with open(os.path.join(salida, "msg%d.eml" % n), "wb") as f:
            f.write(envelope.content)
        with open(os.path.join(salida, "msg%d.rcpt" % n), "w") as f:
            f.write(envelope.mail_from + "\n" + ",".join(envelope.rcpt_tos))
        return "250 OK"


def autentica(server, session, envelope, mecanismo, datos):
    if isinstance(datos, LoginPassword) and datos.login.decode() == usuario and datos.password.decode() == clave:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


s = socket.socket()
s.bind(("127.0.0.1", 0))
puerto = s.getsockname()[1]
s.close()
ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
ctx.load_cert_chain(cert, llave)
if len(sys.argv) > 6 and sys.argv[6] == "tls11":
    ctx.set_ciphers("DEFAULT:@SECLEVEL=0")
    ctx.minimum_version = ssl.TLSVersion.TLSv1
    ctx.maximum_version = ssl.TLSVersion.TLSv1_1
c = Controller(Buzon(), hostname="127.0.0.1", port=puerto, tls_context=ctx, require_starttls=True,
               authenticator=autentica, auth_require_tls=True)
c.start()
with open(os.path.join(salida, "puerto.tmp"), "w") as f:
    f.write(str(puerto))
os.rename(os.path.join(salida, "puerto.tmp"), os.path.join(salida, "puerto"))
sys.stdin.read()
c.stop()
