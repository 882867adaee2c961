# Two commands set everything up: `make play` runs the game, `make test` runs every test.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: play test game build deps configure test-asan ci-extra ci-asan-build ci-asan-tests ci-asan-lives \
        ci-fuzz clean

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

# CI's checks beyond `make test`: the sanitizer build's tests, lives played under the sanitizers in
# parallel (in place of the single-process smoke test, which is slow there), and each fuzz target
# for a while from its corpus. Any failure, sanitizer report or finding fails it; with `make -k`
# every check runs even after one has failed.
CI_LIVES ?= 300
CI_FUZZ_SECONDS ?= 60
CI_JOBS ?= $(shell nproc)
ci-extra: ci-asan-tests ci-asan-lives ci-fuzz

ci-asan-build: deps
	@if [ ! -f build/asan/build.ninja ]; then cmake --preset asan; fi
	cmake --build --preset asan

ci-asan-tests: ci-asan-build
	ctest --preset asan --exclude-regex '^autoplay_smoke$$'

ci-asan-lives: ci-asan-build
	python3 tools/soak/soak.py --lives $(CI_LIVES) --processes $(CI_JOBS) --seed 1

ci-fuzz: deps
	bash tests/fuzz/run-fuzzers.sh $(CI_FUZZ_SECONDS)

clean:
	rm -rf build
