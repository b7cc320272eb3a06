# Top-level entry points. `make run` plays, `make test` installs, builds and runs every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run test bench format clean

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

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/bench_*; do $$b --benchmark_min_time=0.05; done

format:
	find engine shell games app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
