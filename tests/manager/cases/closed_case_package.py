#!/usr/bin/env python3
"""Builds a closed case's package the way closure lays it out, for import tests.

closed_case_package.py OUT CASE_ID [--password PW] [--variant NAME]

OUT/<CASE_ID>.zip is the package (stored entries, AES-256 through 7zz when a
password is given); OUT/source-files holds the case files as the case had them.
Variants add one hostile or broken detail: "foreign:NAME" a root entry NAME,
"roottwins" a root twin of the summary in another letter case, "caserow:ID" a
second case row, "acqid:ID" and "evidenceid:ID" an acquisition database whose
acquisition or evidence id is ID, "acqentry:NAME" an acquisition package
stored in the case archive as NAME, "acqname:NAME" an entry NAME in the
acquisition package, "reviewcopy:ID" a folder ID in the case archive holding
what a review of the acquisition ID unpacked and kept (as closures before the
copy was left out packed it), "bomb" a case archive that holds more than it declares,
"zip64bomb" a case archive whose ZIP64 sizes declare 10 GiB, "noreport" a
package without its case report, "reportchanged" a case report six bytes longer
than its summary records, "acqreportchanged" the acquisition's report six bytes
longer than the acquisition's summary records, "acqarchivechanged" the
acquisition's archive other than its summary records, "notzip" a package that is no ZIP archive,
"evidencealtered" an evidence summary that differs from the acquisition's hash
list, "evidenceunlisted" one that the list does not name, "nohashlist" an
acquisition package without its hash list. OUT/source-evidence-summary.json and
OUT/source-evidence-receipt.json are the evidence's summary and receipt as listed.
"""
import argparse
import hashlib
import io
import json
import os
import sqlite3
import struct
import subprocess
import zipfile

ACQ = "A-20261218-100000001UTC"
EVIDENCE = "E-20261218-100000002UTC"


def link_info(name, target):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = (0o120777 << 16)
    return info, target


def zip_bytes(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_STORED) as archive:
        for name, data in entries:
            if isinstance(name, zipfile.ZipInfo):
                archive.writestr(name, data)
            else:
                archive.writestr(name, data)
    return buffer.getvalue()


def declare_size(data, name, size):
    """The ZIP bytes with the uncompressed size of entry NAME declared as SIZE."""
    data = bytearray(data)
    with zipfile.ZipFile(io.BytesIO(bytes(data))) as archive:
        infos = archive.infolist()
    central = data.rfind(b"PK\x05\x06")
    position = struct.unpack_from("<I", data, central + 16)[0]
    for info in infos:
        if info.filename == name:
            struct.pack_into("<I", data, info.header_offset + 22, size)
            struct.pack_into("<I", data, position + 24, size)
        lengths = struct.unpack_from("<HHH", data, position + 28)
        position += 46 + sum(lengths)
    return bytes(data)


def declare_zip64(entries, name, size):
    """Deflated ZIP bytes of the entries, NAME's uncompressed size declared as SIZE
    in the ZIP64 fields of both its headers."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for entry, data in entries:
            if entry != name:
                archive.writestr(entry, data)
                continue
            with archive.open(entry, "w", force_zip64=True) as handle:
                handle.write(data)
            # The central directory gets its ZIP64 field from the size it is given.
            archive.getinfo(entry).file_size = size
    data = bytearray(buffer.getvalue())
    with zipfile.ZipFile(io.BytesIO(bytes(data))) as archive:
        offset = archive.getinfo(name).header_offset

    def patch(start, length):
        at = start
        while at + 4 <= start + length:
            tag, field = struct.unpack_from("<HH", data, at)
            if tag == 1:
                struct.pack_into("<Q", data, at + 4, size)
                return
            at += 4 + field
        raise SystemExit("no ZIP64 field for " + name)

    # The local header's own sizes point to its ZIP64 field, as every Python
    # version writes them.
    struct.pack_into("<II", data, offset + 18, 0xFFFFFFFF, 0xFFFFFFFF)
    name_length, extra_length = struct.unpack_from("<HH", data, offset + 26)
    patch(offset + 30 + name_length, extra_length)
    position = struct.unpack_from("<I", data, data.rfind(b"PK\x05\x06") + 16)[0]
    while data[position:position + 4] == b"PK\x01\x02":
        name_length, extra_length, comment_length = struct.unpack_from("<HHH", data, position + 28)
        if data[position + 46:position + 46 + name_length] == name.encode():
            patch(position + 46 + name_length, extra_length)
        position += 46 + name_length + extra_length + comment_length
    return bytes(data)


def recorded(name, data):
    """What a summary records of a file, as the sealing writes it."""
    return {"File Name": name, "File Size (in bytes)": str(len(data)),
            "MD5 HASH": hashlib.md5(data).hexdigest(), "SHA2_256 HASH": hashlib.sha256(data).hexdigest(),
            "SHA3_256 HASH": hashlib.sha3_256(data).hexdigest()}


def hash_list(entries):
    """An acquisition's hash list of the entries, in the form the acquisition writes."""
    header = ("Full Path & Filename\tCreated Time UTC\tLast Modified Time UTC\tFile Size Bytes\tAcquisition Hash "
              "Timestamp UTC\tSHA2-256 At The Time Of Acquisition (from DB)\tSHA3-256 At The Time Of Acquisition "
              "(from DB)\tMD5 At The Time Of Acquisition (from DB)")
    lines = [header]
    for name, data in entries:
        lines.append("\t".join(["/" + name, "2026-12-18 10:00:00.000", "2026-12-18 10:00:00.000", str(len(data)),
                                "2026-12-18 10:00:01.000", hashlib.sha256(data).hexdigest(),
                                hashlib.sha3_256(data).hexdigest(), hashlib.md5(data).hexdigest()]))
    return ("\n".join(lines) + "\n").encode()


def case_file(case_id, name, payload, comment="kept"):
    """The package, summary and receipt of one case file."""
    case_info = {"Added by": "Ada Lovelace", "Case ID": case_id, "File ID": name}
    original = {"File Name": name, "File Size (in bytes)": str(len(payload)),
                "SHA2_256 HASH": hashlib.sha256(payload).hexdigest()}
    original_summary = {"Case Information": case_info, "Comment": comment, "File information": original}
    package = zip_bytes([("payload/" + name, payload),
                         (name + "-summary.json", json.dumps(original_summary).encode())])
    summary = {"Case Information": case_info, "Comment": comment,
               "File information": {"File Name": name + ".zip", "File Size (in bytes)": str(len(package)),
                                    "SHA2_256 HASH": hashlib.sha256(package).hexdigest()},
               "Original file information": original}
    return {name + ".zip": package, name + "-summary.json": json.dumps(summary).encode(),
            name + ".bchain.json": b'{"receipt": 1}'}


def acquisition_database(path, acquisition_id, evidence_id):
    """An acquisition database with its meta row and one evidence row."""
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE AcquisitionMeta (ID INTEGER PRIMARY KEY, AcquisitionID text)")
    db.execute("INSERT INTO AcquisitionMeta (AcquisitionID) VALUES (?)", (acquisition_id,))
    db.execute("CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Evidence_ID text)")
    db.execute("INSERT INTO Evidence (Evidence_ID) VALUES (?)", (evidence_id,))
    db.commit()
    db.close()
    with open(path, "rb") as handle:
        return handle.read()


def case_database(path, case_id, extra_row=None):
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE Cases (ID INTEGER PRIMARY KEY, Case_ID text UNIQUE, InternalName text, "
               "ExternalName text, ExternalId text, CreationDate INTEGER, ClosureDate INTEGER, Status text, "
               "LastUpdate INTEGER, Owner text, Description text, AppVersion text, AppName text, Batch INTEGER, "
               "BatchURLs text, DumpImages INTEGER, DumpVideo INTEGER)")
    db.execute("INSERT INTO Cases (Case_ID, InternalName, ExternalName, ExternalId, CreationDate, ClosureDate, "
               "Status, LastUpdate, Owner, Description, Batch, BatchURLs, DumpImages, DumpVideo) VALUES "
               "(?, ?, 'external', 'X-1', 1766000000000, 1766050000000, 'Closing', 1766050000000, "
               "'investigator@example.test', 'imported', 0, '', 0, 0)", (case_id, case_id))
    if extra_row:
        db.execute("INSERT INTO Cases (Case_ID, Status) VALUES (?, 'Closed')", (extra_row,))
    db.commit()
    db.close()
    with open(path, "rb") as handle:
        return handle.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("case_id")
    parser.add_argument("--password", default="")
    parser.add_argument("--variant", default="plain")
    parser.add_argument("--stamped", default="", help="folder with the acquisition summary and its time stamps")
    args = parser.parse_args()
    out, case_id, variant = args.out, args.case_id, args.variant
    work = os.path.join(out, "build-" + case_id)
    os.makedirs(work)
    os.makedirs(os.path.join(out, "source-files"), exist_ok=True)

    files = {}
    files.update(case_file(case_id, "notes.txt", b"case notes\n" * 50))
    files.update(case_file(case_id, "photo.jpg", bytes(range(256)) * 40))
    for name, data in files.items():
        with open(os.path.join(out, "source-files", name), "wb") as handle:
            handle.write(data)

    # The evidence archive holds the evidence's own files with their summaries;
    # the evidence package holds the archive with its summary and receipt, which
    # the acquisition also keeps beside the packages.
    evidence = zip_bytes([(EVIDENCE + "-PageSource.txt", b"<html>page</html>"),
                          (EVIDENCE + "-PageSource-summary.json", b'{"page source": 1}'),
                          (EVIDENCE + "-Screenshot-A4-summary.json", b'{"screenshot": 1}'),
                          ("payload/page.png", b"\x89PNG" + bytes(500))])
    evidence_summary = json.dumps({"File information": {
        "File Name": EVIDENCE + "-archive.zip", "File Size (in bytes)": str(len(evidence)),
        "SHA2_256 HASH": hashlib.sha256(evidence).hexdigest()}}).encode()
    evidence_receipt = json.dumps({"Status": "success", "res0": {
        "BlockchainName": "Stand-in Chain", "TransactionID": "ab" * 32, "EvidenceID": EVIDENCE,
        "SubmittedHash": hashlib.sha256(evidence_summary).hexdigest(), "Status": "timestamped"}}).encode()
    sealed = zip_bytes([(EVIDENCE + "-archive.zip", evidence), (EVIDENCE + "-summary.json", evidence_summary),
                        (EVIDENCE + "-summary-json-timestamp.json", evidence_receipt)])
    with open(os.path.join(out, "source-evidence.zip"), "wb") as handle:
        handle.write(sealed)
    database = b"acquisition database"
    if variant.startswith("acqid:") or variant.startswith("evidenceid:"):
        name, _, value = variant.partition(":")
        database = acquisition_database(os.path.join(work, "acquisition.sqlite"), value if name == "acqid" else ACQ,
                                        value if name == "evidenceid" else EVIDENCE)
    acquisition_entries = [(ACQ + "-DB.sqlite", database),
                           ("Evidences/" + EVIDENCE + "-archive.zip", evidence),
                           ("Evidences/" + EVIDENCE + ".zip", sealed),
                           ("Evidences/" + EVIDENCE + "-summary.json", evidence_summary),
                           ("Evidences/" + EVIDENCE + "-summary-json-timestamp.json", evidence_receipt)]
    with open(os.path.join(out, "source-evidence-summary.json"), "wb") as handle:
        handle.write(evidence_summary)
    with open(os.path.join(out, "source-evidence-receipt.json"), "wb") as handle:
        handle.write(evidence_receipt)
    listed = list(acquisition_entries)
    if variant == "evidencealtered":
        acquisition_entries[3] = (acquisition_entries[3][0], evidence_summary.replace(b"File", b"file"))
    if variant == "evidenceunlisted":
        listed = listed[:3] + listed[4:]
    if variant != "nohashlist":
        acquisition_entries.append((ACQ + "-hashlist.txt", hash_list(listed)))
    if variant == "evidencetwice":
        acquisition_entries.append(("Evidences/" + EVIDENCE + ".zip", sealed))
    if variant == "nestedlink":
        acquisition_entries.append(link_info("Evidences/escape", "/etc/passwd"))
    if variant.startswith("acqname:"):
        acquisition_entries.append((variant.split(":", 1)[1], b"named"))
    acquisition = zip_bytes(acquisition_entries)

    extra_row = variant.split(":", 1)[1] if variant.startswith("caserow:") else None
    acquisition_report = b"%PDF-1.4 acquisition report\n"
    acquisition_summary = {"File information": recorded(ACQ + "-archive.zip", acquisition),
                           "Report information": recorded(ACQ + "-report.pdf", acquisition_report)}
    if variant == "acqreportchanged":
        acquisition_report += b"sixb\n\n"
    if variant == "acqarchivechanged":
        acquisition_entries[0] = (ACQ + "-DB.sqlite", database + b" changed")
        acquisition = zip_bytes(acquisition_entries)
    inner_entries = [(case_id + "-DB.sqlite", case_database(os.path.join(work, "db.sqlite"), case_id, extra_row)),
                     (ACQ + "-archive.zip", acquisition),
                     (ACQ + "-summary.json", json.dumps(acquisition_summary).encode()),
                     (ACQ + "-report.pdf", acquisition_report),
                     (ACQ + "-summary-json-timestamp.json", b'{"stamp": 1}')]
    inner_entries += [("files/" + name, data) for name, data in sorted(files.items())]
    if variant == "twins":
        inner_entries.append(("files/NOTES.txt.zip", files["notes.txt.zip"]))
    if variant == "innerlink":
        inner_entries.append(link_info("files/notes.txt.lnk", "/etc/passwd"))
    if variant == "innerdotdot":
        inner_entries.append(("../" + case_id + "-escape.txt", b"out"))
    if variant.startswith("acqentry:"):
        inner_entries.append((variant.split(":", 1)[1], acquisition))
    if variant.startswith("reviewcopy:"):
        copy = variant.split(":", 1)[1]
        inner_entries += [(copy + "/", b""),
                          (copy + "/" + copy + "-DB.sqlite", database),
                          (copy + "/" + copy + "-summary.json", b'{"acquisition": 1}'),
                          (copy + "/" + copy + "-summary-json-timestamp.json", b'{"stamp": 1}'),
                          (copy + "/" + copy + "-Cookies.sqlite", b"cookie timeline"),
                          (copy + "/Artifacts-Network/traffic.har-summary.json", b'{"har": 1}'),
                          (copy + "/Evidences/" + EVIDENCE + ".zip", sealed),
                          (copy + "/Evidences/" + EVIDENCE + "-archive.zip", evidence),
                          (copy + "/Evidences/" + EVIDENCE + "/page.png", b"\x89PNG" + bytes(700))]
    if args.stamped:
        inner_entries = [entry for entry in inner_entries if entry[0] != ACQ + "-summary.json"]
        for suffix in ("", ".tsq", ".tsq_text", ".tsr"):
            with open(os.path.join(args.stamped, ACQ + "-summary.json" + suffix), "rb") as handle:
                inner_entries.append((ACQ + "-summary.json" + suffix, handle.read()))
    if variant == "replyonly":
        inner_entries.append((ACQ + "-summary.json.TSR", b"reply without its query"))
    inner = zip_bytes(inner_entries)
    report = b"%PDF-1.4 case report\n"
    summary = {"File information": recorded(case_id + "-archive.zip", inner),
               "Report information": recorded(case_id + "-report.pdf", report)}
    if variant == "reportchanged":
        report += b"sixb\n\n"
    root = {case_id + "-archive.zip": inner, case_id + "-summary.json": json.dumps(summary).encode(),
            case_id + "-report.pdf": report, case_id + "-report.json": b'{"report": 1}',
            case_id + "-summary-json-timestamp.json": b'{"stamp": 1}'}
    if variant == "noreport":
        del root[case_id + "-report.pdf"]
    package = os.path.join(out, case_id + ".zip")
    hostile = []
    if variant == "dotdot":
        hostile.append(("../escape.txt", b"out"))
    if variant == "link":
        hostile.append(link_info(case_id + "-link", "/etc/passwd"))
    if variant.startswith("foreign:"):
        hostile.append((variant.split(":", 1)[1], b"replaced"))
    if variant == "roottwins":
        hostile.append((case_id + "-Summary.json", root[case_id + "-summary.json"]))
    if variant == "notzip":
        with open(package, "wb") as handle:
            handle.write(b"no ZIP archive\n" * 100)
    elif variant == "zip64":
        folder = os.path.join(work, "package")
        os.makedirs(folder)
        for name, data in root.items():
            with open(os.path.join(folder, name), "wb") as handle:
                handle.write(data)
        subprocess.run(["zip", "-q", "-0", "-fz", package] + sorted(root), cwd=folder, check=True)
    elif args.password:
        folder = os.path.join(work, "package")
        os.makedirs(folder)
        for name, data in root.items():
            with open(os.path.join(folder, name), "wb") as handle:
                handle.write(data)
        subprocess.run(["7zz", "a", "-tzip", "-mx0", "-mem=AES256", "-p" + args.password, package, "."],
                       cwd=folder, check=True, stdout=subprocess.DEVNULL)
    elif variant == "zip64bomb":
        with open(package, "wb") as handle:
            handle.write(declare_zip64(list(root.items()), case_id + "-archive.zip", 10 << 30))
    elif variant == "bomb":
        buffer = io.BytesIO()
        with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
            for name, data in root.items():
                archive.writestr(name, data)
        with open(package, "wb") as handle:
            handle.write(declare_size(buffer.getvalue(), case_id + "-archive.zip", 1000))
    else:
        with open(package, "wb") as handle:
            handle.write(zip_bytes(list(root.items()) + hostile))


if __name__ == "__main__":
    main()
