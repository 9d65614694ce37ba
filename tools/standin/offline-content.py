#!/usr/bin/env python3
"""Lays out the content service of the offline profile for the stand-in.

From the source folder (tools/standin/content) it writes into the output folder,
which the stand-in then serves with --content-dir:
  desktop_config_browser.json, desktop_config_video.json,
  desktop_config_auto_test.json   copied as they are
  desktop_domains_settings.json   the source document with the generic expander
                                  script of --expander-script in
                                  "generic.expander" > "script"
  cookie-consent/latest.json and cookie-consent-<version>.zip
  social-metadata/latest.json and social-metadata-<version>.zip
                                  each package packed from its source folder:
                                  "package.json" gives the identity (format,
                                  versions), the other files are the payload,
                                  listed with size and SHA-256 in the manifest.
  expander-test.html              copied as it is: the expander tester's page
  api/repos/<owner>/<tool>/releases/latest and
  site/<owner>/<tool>/releases/download/<tag>/
                                  the tool releases of the video downloader
                                  (yt-dlp and Deno) as the release service and
                                  its download site answer: the release records
                                  and checksum lists, whose assets are notes
                                  that no tool is published offline (an update
                                  is refused: they are no programs).

The archives are the same bytes at every run (fixed times and modes, sorted
entries), so a package installed by an earlier run stays the current one.
Exits non-zero, naming the file, when a source document is missing or not JSON.
"""

import argparse
import hashlib
import io
import json
import os
import shutil
import sys
import zipfile

CONFIGURATION_DOCUMENTS = ("desktop_config_browser.json", "desktop_config_video.json",
                           "desktop_config_auto_test.json")
DOMAIN_SETTINGS = "desktop_domains_settings.json"
ZIP_TIME = (1980, 1, 1, 0, 0, 0)
EXPANDER_PAGE = "expander-test.html"
# The releases that the offline release service names.
YT_DLP_RELEASE = "2026.12.01"
DENO_RELEASE = "v2.1.4"
OFFLINE_ASSET = b"The offline profile publishes no tool release; this file only stands for one.\n"


class ContentError(Exception):
    pass


def read_json(path):
    try:
        with open(path, "rb") as f:
            return json.loads(f.read().decode("utf-8"))
    except (OSError, ValueError) as error:
        raise ContentError("%s: %s" % (path, error))


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as error:
        raise ContentError("%s: %s" % (path, error))


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def dump(value):
    return (json.dumps(value, indent=4, ensure_ascii=False) + "\n").encode("utf-8")


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def payload_files(folder):
    """The package's payload: every file below the folder but package.json, by path."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            relative = os.path.relpath(path, folder).replace(os.sep, "/")
            if relative != "package.json":
                files[relative] = read_bytes(path)
    return dict(sorted(files.items()))


def zip_bytes(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            archive.writestr(info, data)
    return buffer.getvalue()


def pack(source, output, kind, identity_keys, manifest_extra_keys):
    """Writes <kind>/<kind>-<version>.zip and <kind>/latest.json; returns the version."""
    folder = os.path.join(source, kind)
    package = read_json(os.path.join(folder, "package.json"))
    identity = {key: package[key] for key in identity_keys if key in package}
    if set(identity) != set(identity_keys):
        raise ContentError("%s/package.json: needs %s" % (folder, ", ".join(identity_keys)))
    files = payload_files(folder)
    manifest = dict(identity)
    manifest["files"] = [{"path": path, "size": len(data), "sha256": sha256(data)} for path, data in files.items()]
    for key in manifest_extra_keys:
        if key in package:
            manifest[key] = package[key]
    archive = zip_bytes([("manifest.json", dump(manifest))] + list(files.items()))
    name = "%s-%s.zip" % (kind, identity["version"])
    index = dict(identity)
    index["archive"] = {"filename": name, "size": len(archive), "sha256": sha256(archive)}
    write_bytes(os.path.join(output, kind, name), archive)
    write_bytes(os.path.join(output, kind, "latest.json"), dump(index))
    return identity["version"]


def tool_releases(output):
    """The release records and checksum lists of yt-dlp and Deno, and their assets."""
    def asset_folder(repository, tag):
        return os.path.join(output, "site", repository, "releases", "download", tag)

    def checksum_line(name):
        return ("%s  %s\n" % (sha256(OFFLINE_ASSET), name)).encode()

    write_bytes(os.path.join(output, "api", "repos", "yt-dlp", "yt-dlp", "releases", "latest"),
                dump({"tag_name": YT_DLP_RELEASE}))
    folder = asset_folder("yt-dlp/yt-dlp", YT_DLP_RELEASE)
    names = ("yt-dlp_linux", "yt-dlp_linux_aarch64", "yt-dlp_macos")
    for name in names:
        write_bytes(os.path.join(folder, name), OFFLINE_ASSET)
    write_bytes(os.path.join(folder, "SHA2-256SUMS"), b"".join(checksum_line(name) for name in names))

    write_bytes(os.path.join(output, "api", "repos", "denoland", "deno", "releases", "latest"),
                dump({"tag_name": DENO_RELEASE}))
    folder = asset_folder("denoland/deno", DENO_RELEASE)
    for name in ("deno-x86_64-unknown-linux-gnu.zip", "deno-aarch64-unknown-linux-gnu.zip",
                 "deno-x86_64-apple-darwin.zip", "deno-aarch64-apple-darwin.zip"):
        write_bytes(os.path.join(folder, name), OFFLINE_ASSET)
        write_bytes(os.path.join(folder, name + ".sha256sum"), checksum_line(name))


def lay_out(source, output, expander_script):
    if os.path.isdir(output):
        shutil.rmtree(output)
    os.makedirs(output)
    for name in CONFIGURATION_DOCUMENTS:
        document = read_json(os.path.join(source, name))
        write_bytes(os.path.join(output, name), dump(document))

    domains = read_json(os.path.join(source, DOMAIN_SETTINGS))
    domains.setdefault("generic.expander", {})["script"] = read_bytes(expander_script).decode("utf-8")
    write_bytes(os.path.join(output, DOMAIN_SETTINGS), dump(domains))
    write_bytes(os.path.join(output, EXPANDER_PAGE), read_bytes(os.path.join(source, EXPANDER_PAGE)))
    tool_releases(output)

    identity = ("format", "schemaVersion", "rulesApiVersion", "version")
    pack(source, output, "cookie-consent", identity, ("upstream",))
    social = pack(source, output, "social-metadata", identity, ())
    rules = read_json(os.path.join(source, "social-metadata", "rules.json"))
    if rules.get("version") != social:
        raise ContentError("social-metadata/rules.json: its version differs from the package's")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the content source folder")
    parser.add_argument("--expander-script", required=True, help="the generic expander script")
    parser.add_argument("--output", required=True, help="the folder to write (replaced)")
    args = parser.parse_args()
    try:
        lay_out(os.path.abspath(args.source), os.path.abspath(args.output), args.expander_script)
    except ContentError as error:
        sys.stderr.write("offline content: %s\n" % error)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
