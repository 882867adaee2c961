# Two commands set everything up: `make play` runs the game, `make test` runs every test.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: play test build deps configure test-asan clean

play: build
	./$(BUILD_DIR)/kestrum

test: build
	ctest --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake --preset $(PRESET); fi

deps:
	@bash scripts/install-deps

test-asan:
	$(MAKE) test PRESET=asan

clean:
	rm -rf build
