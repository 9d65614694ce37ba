// Translation unit of the shared precompiled header of the tests.
