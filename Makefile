# Two commands set everything up: `make play` runs the game, `make test` runs every test.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: play test game build deps configure test-asan clean

play: game
	./$(BUILD_DIR)/kestrum

test: build
	ctest --preset $(PRESET)

# What the game needs and no more: the executable, its sounds and its enciphered data.
game: configure
	cmake --build --preset $(PRESET) --target kestrum_game

# Everything: the game, the tools, the benchmarks and the tests.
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
