#!/usr/bin/python3
"""The print server of the printing tests, standing in for CUPS on 127.0.0.1 and a port
of the system's choosing, which it prints as its first line. It serves the queues named
on its command line as NAME=DPI, each with that default resolution, over the IPP
requests with which a program finds queues and their defaults, and writes the document
of each job it is sent to --jobs as NAME-N.pdf.
"""
import argparse
import http.server
import itertools
import os
import struct

QUEUES = {}
JOBS = None
PORT = 0
JOB_IDS = itertools.count(1)


def attribute(tag, name, value):
    return struct.pack('>BH', tag, len(name)) + name + struct.pack('>H', len(value)) + value


def text(tag, name, value):
    return attribute(tag, name, value.encode())


def integer(tag, name, value):
    return attribute(tag, name, struct.pack('>i', value))


def printer_group(name):
    dpi = struct.pack('>iib', QUEUES[name], QUEUES[name], 3)
    return (b'\x04' + text(0x42, b'printer-name', name)
            + text(0x45, b'printer-uri-supported', 'ipp://127.0.0.1:%d/printers/%s' % (PORT, name))
            + text(0x45, b'device-uri', 'file:///dev/null') + integer(0x23, b'printer-state', 3)
            + integer(0x23, b'printer-type', 0x0004) + attribute(0x22, b'printer-is-accepting-jobs', b'\x01')
            + text(0x41, b'printer-info', name)
            + attribute(0x32, b'printer-resolution-default', dpi)
            + attribute(0x32, b'printer-resolution-supported', dpi)
            + text(0x44, b'media-default', 'na_letter_8.5x11in')
            + text(0x44, b'media-supported', 'na_letter_8.5x11in')
            + text(0x49, b'document-format-supported', 'application/pdf'))


def parse(body):
    """The request's operation and id, its attributes by name and the document after them."""
    operation, request_id = struct.unpack('>HI', body[2:8])
    attributes = {}
    at = 8
    while at < len(body):
        tag = body[at]
        at += 1
        if tag == 0x03:
            break
        if tag < 0x10:
            continue
        (length,) = struct.unpack('>H', body[at:at + 2])
        name = body[at + 2:at + 2 + length]
        at += 2 + length
        (length,) = struct.unpack('>H', body[at:at + 2])
        if name:
            attributes[name] = body[at + 2:at + 2 + length]
        at += 2 + length
    return operation, request_id, attributes, body[at:]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def read_body(self):
        if self.headers.get('Transfer-Encoding', '').lower() != 'chunked':
            return self.rfile.read(int(self.headers.get('Content-Length', 0)))
        data = b''
        while True:
            size = int(self.rfile.readline().split(b';')[0], 16)
            if size == 0:
                self.rfile.readline()
                return data
            data += self.rfile.read(size)
            self.rfile.readline()

    def reply(self, status, body=b''):
        self.send_response(status)
        if body:
            self.send_header('Content-Type', 'application/ipp')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        self.reply(404)

    def do_POST(self):
        operation, request_id, attributes, document = parse(self.read_body())
        queue = (attributes.get(b'printer-uri') or b'').decode().rsplit('/', 1)[-1]
        groups, status = b'', 0
        if operation == 0x4002:  # CUPS-Get-Printers
            groups = b''.join(printer_group(name) for name in QUEUES)
        elif operation == 0x4001:  # CUPS-Get-Default
            groups = printer_group(next(iter(QUEUES)))
        elif operation == 0x000B and queue in QUEUES:  # Get-Printer-Attributes
            groups = printer_group(queue)
        elif operation in (0x0002, 0x0005) and queue in QUEUES:  # Print-Job, Create-Job
            job = next(JOB_IDS)
            if operation == 0x0002:
                self.keep(queue, job, document)
            groups = b'\x02' + integer(0x21, b'job-id', job) + integer(0x23, b'job-state', 3)
        elif operation == 0x0006:  # Send-Document
            job = struct.unpack('>i', attributes.get(b'job-id', b'\0\0\0\0'))[0]
            self.keep(queue, job, document)
            groups = b'\x02' + integer(0x21, b'job-id', job) + integer(0x23, b'job-state', 3)
        else:
            status = 0x0406  # not found
        self.reply(200, struct.pack('>BBHI', 2, 0, status, request_id) + b'\x01'
                   + text(0x47, b'attributes-charset', 'utf-8')
                   + text(0x48, b'attributes-natural-language', 'en') + groups + b'\x03')

    @staticmethod
    def keep(queue, job, document):
        with open(os.path.join(JOBS, '%s-%d.pdf' % (queue, job)), 'wb') as out:
            out.write(document)


def main():
    global PORT, JOBS
    parser = argparse.ArgumentParser()
    parser.add_argument('--jobs', required=True)
    parser.add_argument('queues', nargs='+')
    args = parser.parse_args()
    JOBS = args.jobs
    for queue in args.queues:
        name, dpi = queue.split('=')
        QUEUES[name] = int(dpi)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    PORT = server.server_address[1]
    print(PORT, flush=True)
    server.serve_forever()


if __name__ == '__main__':
    main()
