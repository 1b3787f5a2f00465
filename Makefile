# Loomwell 2027. `make run` starts the program, `make test` runs every test;
# both install what they need first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build run test bench install clean

setup:
	bash scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/loomwell

test: build
	cd $(BUILD) && ctest --output-on-failure

# Install into PREFIX (default /usr/local); DESTDIR, when set, is put in front of every path.
install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

bench: build
	cmake --build $(BUILD) --target bench-bare-window bench-publish bench-window-painted
	cd bench/tools && npm ci --no-audit --no-fund
	bash bench/run

clean:
	rm -rf $(BUILD)
