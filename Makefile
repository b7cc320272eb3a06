# Top-level entry points. `make run` plays, `make test` installs, builds and runs every test,
# `make check` runs the fast checks CI starts with (formatting, layers), `make tsan` runs the
# threaded parts under ThreadSanitizer.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run test check tsan fuzz bench format clean

deps:
	@bash scripts/deps.sh

run: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target pocket-arcade
	./build/release/app/pocket-arcade $(ARGS)

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

check: deps
	bash scripts/check-format.sh
	bash scripts/check-layers.sh

tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The reliability probes' long forms (tests/reliability, docs/reliability.md) in the sanitizer
# build: 10^6 host messages, 10^5 monkey frames, 100 kills. ARCADE_FUZZ_SEED repeats a run.
fuzz: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target test_reliability
	ARCADE_FUZZ_MESSAGES=1000000 ARCADE_MONKEY_FRAMES=100000 ARCADE_KILLS=100 \
		./build/dev/tests/reliability/test_reliability --gtest_filter='HostFuzz.*:Monkey.*:Kill.*'

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/bench_*; do $$b --benchmark_min_time=0.05; done

format:
	find engine shell games app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format-14 -i

clean:
	rm -rf build
