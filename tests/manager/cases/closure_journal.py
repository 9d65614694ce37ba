#!/usr/bin/env python3
"""Writes the record of an interrupted case closure the way a hostile sender would.

closure_journal.py USER_FOLDER CASE_ID MODE [OTHER_CASE_ID]

The record "<CASE_ID>-closure.json" goes beside the case folder; its times are
copied from the case database, so that only what the files themselves prove
can tell it apart from a record that a closure wrote.

identity      "publishing" in the earlier form: the device, inode and size of
              the closed case's sealed package as the candidate.
digests       "publishing" naming the sealed package and the files beside the
              closed case by their SHA-256, as the candidate and the products.
planted       the sealed package of OTHER_CASE_ID copied beside the open case
              CASE_ID as its package, and a "verified" record naming its SHA-256.
started       "started" beside the closed case.
wrong-digest  "verified" beside the closed case, the products named by their
              SHA-256 and the package by a digest that is not its own.
"""
import hashlib
import json
import os
import shutil
import sqlite3
import sys


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as source:
        for block in iter(lambda: source.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def stored_closure(user, case_id):
    database = os.path.join(user, case_id, case_id + "-DB.sqlite")
    connection = sqlite3.connect("file:" + database + "?mode=ro", uri=True)
    try:
        return connection.execute("SELECT ClosureDate FROM Cases WHERE Case_ID = ?", (case_id,)).fetchone()[0] or 0
    finally:
        connection.close()


def products(user, case_id):
    beside = {"summary": "-summary.json", "blockchainReceipt": "-summary-json-timestamp.json"}
    found = {}
    for key, suffix in beside.items():
        path = os.path.join(user, case_id + suffix)
        if os.path.isfile(path):
            found[key] = sha256(path)
    return found


def main():
    user, case_id, mode = sys.argv[1:4]
    other = sys.argv[4] if len(sys.argv) > 4 else ""
    package = os.path.join(user, case_id + ".zip")
    closure = stored_closure(user, case_id)
    record = {"caseId": case_id, "previousStatus": "Open", "previousClosureMs": "0",
              "closureMs": str(closure if closure else 1795165200000)}
    if mode == "identity":
        info = os.stat(package)
        record.update({"stage": "publishing", "packageDevice": str(info.st_dev), "packageInode": str(info.st_ino),
                       "packageSize": str(info.st_size)})
    elif mode == "digests":
        record.update({"format": "2", "stage": "publishing", "products": products(user, case_id),
                       "package": sha256(package)})
    elif mode == "planted":
        shutil.copyfile(os.path.join(user, other + ".zip"), package)
        record.update({"format": "2", "stage": "verified", "products": products(user, case_id),
                       "package": sha256(package)})
    elif mode == "started":
        record.update({"format": "2", "stage": "started"})
    elif mode == "wrong-digest":
        record.update({"format": "2", "stage": "verified", "products": products(user, case_id),
                       "package": hashlib.sha256(b"not the package").hexdigest()})
    else:
        sys.exit("unknown mode " + mode)
    with open(os.path.join(user, case_id + "-closure.json"), "w") as target:
        json.dump(record, target, indent=4)


if __name__ == "__main__":
    main()
