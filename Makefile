# make run   set up, build, start the case manager on the local offline profile
# make test  set up, build, run every test
# make bench set up, build and run the benchmarks
# make bench-build     build every benchmark without running it (CI does)
# make fuzz  set up, build the fuzz targets with clang and sanitizers in
#            $(FUZZ_BUILD), run the sanitized DevTools socket and live request
#            list tests, then each target for FUZZ_SECONDS (FUZZ_JOBS targets
#            at a time); FUZZ_TARGETS="fuzz-a fuzz-b" builds and runs only
#            those targets
# make format          format every tracked C++ source with the checked-in .clang-format
# make check-format    fail when a tracked C++ source is not formatted
# make check-headers   compile every header of the two libraries on its own
# make translations    refresh the catalogues under translations/ from the code
#                      (lupdate), keeping their translations
# make check-translations  build and run the catalogue test (label "translations")
#                      on its own; "make test" leaves out the labels PENDING_TEST_LABELS names

BUILD ?= build
JOBS ?= $(shell nproc)
TEST_JOBS ?= $(shell bash scripts/test-jobs.sh $(JOBS))
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_TARGETS ?=
# Test labels that "make test" leaves out; empty runs every test.
PENDING_TEST_LABELS ?=
export CCACHE_SLOPPINESS = pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR = $(CURDIR)

.PHONY: all setup configure build test run bench bench-build fuzz clean format check-format check-headers translations \
	check-translations

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS) $(if $(PENDING_TEST_LABELS),-LE '$(PENDING_TEST_LABELS)')

run: build
	@bash scripts/run-offline.sh $(BUILD)

bench-build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quorvex-benchmarks

bench: bench-build
	@bash scripts/run-benchmarks.sh $(BUILD)

fuzz:
	@bash scripts/setup.sh fuzz
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

format:
	@git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format -i

check-format:
	@git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

check-headers: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quorvex-header-check

translations: configure
	@cmake --build $(BUILD) --target update_translations

check-translations: build
	@cd $(BUILD) && ctest --output-on-failure -L translations

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
