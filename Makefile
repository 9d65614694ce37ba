# make run   set up, build, start the case manager on the local offline profile
# make test  set up, build, run every test
# make bench set up, build and run the benchmarks

BUILD ?= build
JOBS ?= $(shell nproc)
export CCACHE_SLOPPINESS = pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR = $(CURDIR)

.PHONY: all setup configure build test run bench clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@bash scripts/run-offline.sh $(BUILD)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quorvex-benchmarks
	@bash scripts/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD)
