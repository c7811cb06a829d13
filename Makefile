# The two commands of the README. Both install what is missing, build and prepare the data.
BUILD ?= build
JOBS ?= $(shell nproc)
APP = $(BUILD)/app

.PHONY: all deps build data run test bench reset-data clean

all: build

deps:
	./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Builds missing databases and content; never overwrites a database that holds data.
data: build
	cmake --build $(BUILD) --target sample-data

run: data
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (DISPLAY is not set); start it under a desktop or with xvfb-run make run" >&2; exit 1; fi
	$(APP)/tovanel

test: data
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: data
	cmake --build $(BUILD) --target benchmarks
	./scripts/run-benchmarks.sh $(BUILD)

# Start over: remove the program's databases and build fresh sample data.
reset-data: build
	rm -rf $(APP)/Data
	cmake --build $(BUILD) --target sample-data

clean:
	rm -rf $(BUILD)
