#!/usr/bin/env python3
"""Changes a closed case's package the way a forger would, for the integrity tests.

rewrite_case_package.py PACKAGE PASSWORD USER_FOLDER MODE [ACQUISITION[:PATH]]

file  one byte of PATH inside ACQUISITION's archive changes; that acquisition's
      hash list, its summary (inside the case archive and beside its folder),
      the case hash list and the case summary (inside the package and beside the
      case folder) are rewritten to match, and every archive is packed again, so
      that every recorded digest agrees with what it describes.
add   a file is added to ACQUISITION's folder inside the case archive, and only
      the case summaries are rewritten to match.
flip  one byte of the stored case archive inside the package is flipped in place.
flipcd  one byte of the package's central directory ("version made by" of its
      first header) is flipped in place: no extraction notices it.
unstamp  the case's RFC 3161 files (".tsq", ".tsr", ".tsq_text") leave the
      package and ACQUISITION's leave the case archive, whose hash list still
      names them; the case summaries are rewritten to match the case archive.
unlist  as unstamp, and the case hash list no longer names ACQUISITION's files.
unsign  one byte of the signature of the case's RFC 3161 reply changes; nothing
      else of the package does.
restamp  the case's RFC 3161 reply is ACQUISITION's, a reply that the authority
      signed for another file; nothing else of the package changes.
casereport  six bytes are appended to the case report beside the case archive;
      nothing else of the package changes, its summary and time stamps included.
report  one byte of ACQUISITION's report in the case archive (PATH there when
      given, else ACQUISITION-report.pdf) changes and its line of the case hash
      list is rewritten to match; the case's RFC 3161 files leave the package and
      the case summaries are rewritten to match the case archive.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile


def digests(path):
    data = open(path, "rb").read()
    return (len(data), hashlib.sha256(data).hexdigest(), hashlib.sha3_256(data).hexdigest(),
            hashlib.md5(data).hexdigest())


def seven(args, cwd=None):
    subprocess.run(["7zz"] + args, cwd=cwd, check=True, stdout=subprocess.DEVNULL)


def unpack(archive, folder, password=""):
    seven(["x", "-y", "-p" + password, "-o" + folder, archive])


def pack(folder, archive, password=""):
    os.remove(archive)
    options = ["-mem=AES256", "-p" + password] if password else []
    seven(["a", "-tzip", "-mx0"] + options + [archive, "."], cwd=folder)


def rewrite_summary(summary, archive):
    """The "File information" of a summary set to the archive's digests."""
    document = json.load(open(summary))
    size, sha256, sha3, md5 = digests(archive)
    information = document["File information"]
    sized = information.get("File Size (in bytes)")
    information["File Size (in bytes)"] = str(size) if isinstance(sized, str) else size
    information["SHA2_256 HASH"] = sha256
    information["SHA3_256 HASH"] = sha3
    information["MD5 HASH"] = md5
    with open(summary, "w") as handle:
        json.dump(document, handle, indent=4)


def rewrite_list(hash_list, root, names):
    """The lines of a hash list for the named files set to their digests."""
    lines = open(hash_list, encoding="utf-8").read().split("\n")
    for i, line in enumerate(lines):
        fields = line.split("\t")
        if len(fields) == 8 and fields[0].lstrip("/") in names:
            size, sha256, sha3, md5 = digests(os.path.join(root, fields[0].lstrip("/")))
            fields[3], fields[5], fields[6], fields[7] = str(size), sha256, sha3, md5
            lines[i] = "\t".join(fields)
    with open(hash_list, "w", encoding="utf-8") as handle:
        handle.write("\n".join(lines))


def flip(package, case_id):
    with zipfile.ZipFile(package) as archive:
        info = archive.getinfo(case_id + "-archive.zip")
    with open(package, "r+b") as handle:
        handle.seek(info.header_offset + 26)
        name_length = int.from_bytes(handle.read(2), "little")
        extra_length = int.from_bytes(handle.read(2), "little")
        # Past the local header, the AES salt and the password verifier, into the data.
        where = info.header_offset + 30 + name_length + extra_length + 18 + info.compress_size // 2
        handle.seek(where)
        byte = handle.read(1)[0]
        handle.seek(where)
        handle.write(bytes([byte ^ 0x01]))


def flip_directory(package):
    data = open(package, "rb").read()
    end = data.rindex(b"PK\x05\x06")
    directory = int.from_bytes(data[end + 16:end + 20], "little")
    assert data[directory:directory + 4] == b"PK\x01\x02"
    with open(package, "r+b") as handle:
        handle.seek(directory + 4)
        handle.write(bytes([data[directory + 4] ^ 0x01]))


def remove_list_lines(hash_list, names):
    lines = open(hash_list, encoding="utf-8").read().split("\n")
    kept = [line for line in lines if line.split("\t")[0].lstrip("/") not in names]
    with open(hash_list, "w", encoding="utf-8") as handle:
        handle.write("\n".join(kept))


STAMPS = ("-summary.json.tsq", "-summary.json.tsr", "-summary.json.tsq_text")


def main():
    package, password, user, mode = sys.argv[1:5]
    target = sys.argv[5] if len(sys.argv) > 5 else ""
    case_id = os.path.basename(package)[:-len(".zip")]
    if mode == "flip":
        flip(package, case_id)
        return
    if mode == "flipcd":
        flip_directory(package)
        return
    acquisition, _, path = target.partition(":")
    work = tempfile.mkdtemp()
    try:
        outer = os.path.join(work, "outer")
        inner = os.path.join(work, "inner")
        unpack(package, outer, password)
        inner_archive = os.path.join(outer, case_id + "-archive.zip")
        unpack(inner_archive, inner)
        reply = os.path.join(outer, case_id + "-summary.json.tsr")
        if mode == "casereport":
            with open(os.path.join(outer, case_id + "-report.pdf"), "ab") as handle:
                handle.write(b"sixb\n\n")
            pack(outer, package, password)
            return
        if mode in ("unsign", "restamp"):
            if mode == "unsign":
                # The token ends with its signature value.
                data = bytearray(open(reply, "rb").read())
                data[-20] ^= 0x01
                open(reply, "wb").write(bytes(data))
            else:
                shutil.copyfile(os.path.join(inner, acquisition + "-summary.json.tsr"), reply)
            pack(outer, package, password)
            return
        if mode == "file":
            folder = os.path.join(work, "acquisition")
            archive = os.path.join(inner, acquisition + "-archive.zip")
            unpack(archive, folder)
            changed = os.path.join(folder, path)
            data = bytearray(open(changed, "rb").read())
            data[len(data) // 2] ^= 0x01
            open(changed, "wb").write(bytes(data))
            rewrite_list(os.path.join(folder, acquisition + "-hashlist.txt"), folder, [path])
            pack(folder, archive)
            summary = acquisition + "-summary.json"
            rewrite_summary(os.path.join(inner, summary), archive)
            shutil.copyfile(os.path.join(inner, summary), os.path.join(user, case_id, summary))
            rewrite_list(os.path.join(inner, case_id + "-hashlist.txt"), inner,
                         [acquisition + "-archive.zip", summary])
        elif mode in ("unstamp", "unlist"):
            stamps = [acquisition + suffix for suffix in STAMPS]
            for name in stamps:
                if os.path.exists(os.path.join(inner, name)):
                    os.remove(os.path.join(inner, name))
            for suffix in STAMPS:
                if os.path.exists(os.path.join(outer, case_id + suffix)):
                    os.remove(os.path.join(outer, case_id + suffix))
            if mode == "unlist":
                remove_list_lines(os.path.join(inner, case_id + "-hashlist.txt"), stamps)
        elif mode == "report":
            name = path or acquisition + "-report.pdf"
            changed = os.path.join(inner, name)
            data = bytearray(open(changed, "rb").read())
            data[len(data) // 2] ^= 0x01
            open(changed, "wb").write(bytes(data))
            rewrite_list(os.path.join(inner, case_id + "-hashlist.txt"), inner, [name])
            for suffix in STAMPS:
                if os.path.exists(os.path.join(outer, case_id + suffix)):
                    os.remove(os.path.join(outer, case_id + suffix))
        elif mode == "add":
            open(os.path.join(inner, acquisition, "added.txt"), "w").write("added after the closure\n")
        else:
            raise SystemExit("unknown mode " + mode)
        pack(inner, inner_archive)
        summary = case_id + "-summary.json"
        rewrite_summary(os.path.join(outer, summary), inner_archive)
        shutil.copyfile(os.path.join(outer, summary), os.path.join(user, summary))
        pack(outer, package, password)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
