# Capeworks: `make run` plays the game, `make test` runs every test.
# Both install the Debian packages that are missing first.

# The game alone: the compiler, CMake, dpkg-dev for Debian's hardening
# flags, SDL2 and the two fonts it draws its texts with. `make run` installs
# only these.
GAME_PACKAGES := g++ cmake make pkg-config dpkg-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev \
                 libsdl2-mixer-dev fonts-comic-neue fonts-dejavu-core
# The tests and benchmarks: GoogleTest, Google Benchmark, and python3 for the
# art check, the layer and texts checks and the crash test.
TEST_PACKAGES := libgtest-dev googletest libbenchmark-dev python3
# The desktop package's tools: its validators and lintian (dpkg-shlibdeps
# comes with the game's dpkg-dev).
PACKAGE_PACKAGES := desktop-file-utils appstream lintian
# The browser build: emscripten (with node-acorn), Node.js, and pngquant for
# the icons.
WEB_PACKAGES := emscripten node-acorn nodejs pngquant
# The browser tests: Node.js, npm for their one npm package, and chromium.
BROWSER_PACKAGES := nodejs npm chromium
# Only for `make measure`: a virtual X display, Mesa's software OpenGL and a
# way to tap (and minimise) the window.
MEASURE_PACKAGES := xvfb x11-utils xdotool libgl1-mesa-dri libglx-mesa0
# Only for `make powercut`: the file systems' tools.
POWERCUT_PACKAGES := e2fsprogs xfsprogs util-linux mount
# `make fuzz` builds the fuzz harnesses with clang and libFuzzer.
FUZZ_PACKAGES := clang libclang-rt-14-dev
# `make fresh` makes its Debian root with mmdebstrap.
FRESH_PACKAGES := mmdebstrap
# Everything `make test` needs.
ALL_PACKAGES := $(GAME_PACKAGES) $(TEST_PACKAGES) $(PACKAGE_PACKAGES) $(WEB_PACKAGES) $(BROWSER_PACKAGES)

# Parallel jobs for the builds and ctest: the machine's processors (make
# test JOBS=2 for fewer).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# One stamp per package list: the list's packages are all installed.
stamp = build/.packages-$(1)-$(shell echo $(2) | md5sum | cut -c1-8)
GAME_STAMP := $(call stamp,game,$(GAME_PACKAGES))
STAMP := $(call stamp,all,$(ALL_PACKAGES))
MEASURE_STAMP := $(call stamp,measure,$(MEASURE_PACKAGES))
FUZZ_STAMP := $(call stamp,fuzz,$(FUZZ_PACKAGES))
FRESH_STAMP := $(call stamp,fresh,$(FRESH_PACKAGES))
POWERCUT_STAMP := $(call stamp,powercut,$(POWERCUT_PACKAGES))

PREFIX ?= /usr/local

# The browser build: Debian's emscripten, whose JavaScript optimiser finds
# Debian's node-acorn only through NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs
WEB_STAMP := tests/app/web/node_modules/.lock-$(shell cat tests/app/web/package-lock.json 2>/dev/null | md5sum | cut -c1-8)

# Seconds each fuzz target runs for (make fuzz FUZZ_SECONDS=1800) and the
# targets (make fuzz FUZZ_TARGETS=save).
FUZZ_SECONDS ?= 180
FUZZ_TARGETS ?= save startup content script

.PHONY: run game test sanitize build bench measure measure-deps deps game-deps configure clean install deb \
        screenshots web serve web-test-deps measure-web fuzz crashtest soak powercut fresh

run: game
	./build/capeworks $(ARGS)

# The game alone, with only the game's packages: a build folder that `make
# test` or `make build` has not set up yet is configured without the tests
# and benchmarks (they need packages the game does not).
game: game-deps
	@[ -f build/CMakeCache.txt ] || cmake --preset default -DCAPEWORKS_TESTS=OFF -DCAPEWORKS_BENCH=OFF $(BUILD_FLAGS) >/dev/null
	cmake --build --preset default --target capeworks --parallel $(JOBS)

# Every test of the release build through CTest: the unit tests, the SDL
# tests, the scripts, the layers check and the texts check. Then the
# sanitizer pass.
test: build web web-test-deps
	cd build && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory sanitize

# The sanitizer pass: the preset "debug" (address and undefined-behaviour
# sanitizers, any finding fatal, assertions on) builds only the CMake target
# `sanitized` in build-debug and runs the CTest tests labelled `sanitize`:
# the unit tests, the core-alone test and the replays of the fuzz harnesses.
# A test joins the pass with the label `sanitize`, its executable with
# add_dependencies(sanitized TARGET) in CMakeLists.txt; the scripts, the SDL
# tests, the benchmarks and the tools are not built there.
sanitize: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug --target sanitized --parallel $(JOBS)
	cd build-debug && ctest --output-on-failure -j $(JOBS) -L sanitize

build: configure
	cmake --build --preset default --parallel $(JOBS)

bench: build
	./build/capeworks_bench

# The crash test: the headless game, from a save with 199 heroes at work,
# killed (SIGKILL) at random moments CRASH_KILLS times in one save folder;
# after each kill the save and its three backups must be whole and hold
# every hero. `make test` runs 50 kills (crash.short).
CRASH_KILLS ?= 1000
CRASH_FIXTURE := tests/crash/agency-199-at-work.ini

crashtest: configure
	cmake --build --preset default --target capeworks crash_check --parallel $(JOBS)
	python3 tests/crash/crash_test.py --kills $(CRASH_KILLS) --game build/capeworks --checker build/crash_check \
	  --fixture $(CRASH_FIXTURE) --work build/crash-runs/full

# The power-cut test (root, loop devices; a few minutes): the headless game
# at the real pace, saving once a second, on a loop-mounted ext4
# (noauto_da_alloc) and XFS image; each image is copied at POWERCUT_CUTS
# random moments, each copy repaired, mounted and started. Fails when a
# start loads a state more than POWERCUT_BOUND seconds older than its cut,
# or a broken one. POWERCUT_FILE_SYSTEMS may add ext4-default and
# ext4-writeback (data=writeback).
POWERCUT_CUTS ?= 20
POWERCUT_BOUND ?= 2
POWERCUT_FILE_SYSTEMS ?= ext4,xfs
powercut: configure $(POWERCUT_STAMP)
	cmake --build --preset default --target capeworks crash_check --parallel $(JOBS)
	python3 tests/powercut/powercut.py --game build/capeworks --checker build/crash_check \
	  --fixture $(CRASH_FIXTURE) --work build/powercut --cuts $(POWERCUT_CUTS) --bound $(POWERCUT_BOUND) \
	  --file-systems $(POWERCUT_FILE_SYSTEMS)

# Nine virtual days of the headless game with 199 heroes at work: memory
# must stay flat and the save whole (about ten minutes).
soak: configure
	cmake --build --preset default --target capeworks crash_check --parallel $(JOBS)
	python3 tests/soak/soak.py --game build/capeworks --checker build/crash_check \
	  --fixture $(CRASH_FIXTURE) --work build/soak

# CPU and memory of the game in a real window (Xvfb, software OpenGL): six
# screens, minimised among them, with the frame skip on and off, on the
# software and the accelerated renderer, 30 s each: about fifteen minutes.
measure: build measure-deps
	tools/measure_cpu.sh build/capeworks

# The program (stripped), its content, desktop entry, icons and metainfo
# under PREFIX.
install: build
	cmake --install build --prefix $(PREFIX) --strip

# A Debian package of the same, in build/: built with Debian's hardening
# flags, and byte for byte the same from the same commit (its files carry
# the time of the last commit).
deb: build
	cd build && SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) cpack -G DEB

# The software centres' screenshots, through the headless mode, in build/screenshots.
screenshots: build
	cmake --build --preset default --target screenshots

# The release build's flags, the game's alone as much as the whole build's:
# Debian's hardening (fortified functions, stack protector, position
# independence, full RELRO and immediate binding), from dpkg-buildflags.
HARDENING := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
BUILD_FLAGS = -DCMAKE_CXX_FLAGS="$$($(HARDENING) CPPFLAGS) $$($(HARDENING) CXXFLAGS)" \
              -DCMAKE_EXE_LINKER_FLAGS="$$($(HARDENING) LDFLAGS)"
# The time the package's files carry: the last commit's.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || echo 0)

configure: deps
	cmake --preset default -DCAPEWORKS_TESTS=ON -DCAPEWORKS_BENCH=ON $(BUILD_FLAGS) >/dev/null

# The game for the browser: the site alone in build-web/site, ready for any
# static host (docs/browser.md), the build's own files in build-web/cmake
# (the icons are drawn by the native svgpng tool).
web: configure
	cmake --build --preset default --target svgpng --parallel $(JOBS)
	$(WEB_ENV) emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DCAPEWORKS_WEB_SITE=$(CURDIR)/build-web/site -DCAPEWORKS_SVGPNG=$(CURDIR)/build/svgpng >/dev/null
	$(WEB_ENV) cmake --build build-web/cmake --parallel $(JOBS)

# Serves build-web/site on http://127.0.0.1:8000 (PORT=N for another port).
serve: web
	node src/app/web/serve.mjs build-web/site $(or $(PORT),8000)

# The browser build measured (a few minutes): the figures script and
# Lighthouse on a phone profile, unthrottled and with the processor slowed
# four times, printed as a table, then the control room's frames at 1x, 4x
# and 6x. Lighthouse has its own lock file in
# tools/measure-web and is installed only here, not by `make test`.
MEASURE_WEB_STAMP := tools/measure-web/node_modules/.lock-$(shell cat tools/measure-web/package-lock.json 2>/dev/null | md5sum | cut -c1-8)

measure-web: web web-test-deps $(MEASURE_WEB_STAMP)
	node tools/measure-web/measure.mjs --site build-web/site

$(MEASURE_WEB_STAMP): tools/measure-web/package-lock.json
	cd tools/measure-web && npm ci --no-audit --no-fund
	@touch $@

# The browser tests' tools, from the npm registry as the lock file says,
# and a check that this Node.js and chromium are new enough for them.
web-test-deps: deps $(WEB_STAMP)
	node tests/app/web/preflight.mjs

$(WEB_STAMP): tests/app/web/package-lock.json
	cd tests/app/web && npm ci --no-audit --no-fund
	@touch $@

# A clean Debian 12 root in build-fresh/, the checkout's last commit cloned
# into it, and `make run` (a headless start) and `make test` run there as
# root and as a user with sudo, with the time and disk of each (half an hour
# or more; needs root and mmdebstrap).
fresh: $(FRESH_STAMP)
	tools/fresh/fresh.sh

$(FRESH_STAMP):
	$(call install_packages,$(FRESH_PACKAGES),$@)

game-deps: $(GAME_STAMP)
deps: $(STAMP)

# Installs the Debian packages of $(1) that are missing, as root or through
# sudo; without either it says what to install and stops. Any npm counts
# (a Node.js from elsewhere carries its own).
define install_packages
	@missing=""; for p in $(1); do \
	  [ $$p = npm ] && command -v npm >/dev/null 2>&1 && continue; \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; \
	  elif command -v sudo >/dev/null 2>&1; then sudo=sudo; \
	  else \
	    echo "capeworks: missing Debian packages; as root run: apt-get install$$missing" >&2; \
	    exit 1; \
	  fi; \
	  echo "Installing:$$missing"; \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q && \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
	    --no-install-recommends $$missing; \
	fi
	@mkdir -p $(dir $(2)) && touch $(2)
endef

$(GAME_STAMP):
	$(call install_packages,$(GAME_PACKAGES),$@)

$(STAMP):
	$(call install_packages,$(ALL_PACKAGES),$@)

measure-deps: $(MEASURE_STAMP)

$(MEASURE_STAMP):
	$(call install_packages,$(MEASURE_PACKAGES),$@)

$(POWERCUT_STAMP):
	$(call install_packages,$(POWERCUT_PACKAGES),$@)

$(FUZZ_STAMP): $(STAMP)
	$(call install_packages,$(FUZZ_PACKAGES),$@)

# Each target runs FUZZ_SECONDS from its committed seeds and reproducers,
# growing its own corpus in build-fuzz/corpus/; a fault is written to
# build-fuzz/faults/TARGET/ and stops the run.
fuzz: $(FUZZ_STAMP)
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz --parallel $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  case $$t in content) len=8192;; *) len=81920;; esac; \
	  case $$t in startup) dict=save;; *) dict=$$t;; esac; \
	  mkdir -p build-fuzz/corpus/$$t build-fuzz/faults/$$t && \
	  echo "fuzz $$t for $(FUZZ_SECONDS) s" && \
	  ./build-fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=2048 \
	    -max_len=$$len -dict=tests/fuzz/dict/$$dict.dict -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/faults/$$t/ \
	    build-fuzz/corpus/$$t tests/fuzz/corpus/$$t tests/fuzz/reproducers/$$t || exit 1; \
	done

clean:
	rm -rf build build-debug build-web build-fuzz
