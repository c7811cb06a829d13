# Developer shortcuts. The README's two commands are scripts/run.sh and scripts/test.sh (they need
# only bash and install make with everything else); `make run` and `make test` call them.
BUILD ?= build
JOBS ?= $(shell nproc)
APP = $(BUILD)/app
export BUILD JOBS

.PHONY: all deps build data run test bench reset-data clean

all: build

deps:
	bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Builds missing databases and content; never overwrites a database that holds data.
data:
	bash scripts/prepare.sh

run:
	bash scripts/run.sh

test:
	bash scripts/test.sh

bench: data
	cmake --build $(BUILD) --target benchmarks
	./scripts/run-benchmarks.sh $(BUILD)

# Start over: remove the program's databases and build fresh sample data.
reset-data: build
	rm -rf $(APP)/Data
	cmake --build $(BUILD) --target sample-data

clean:
	rm -rf $(BUILD)
