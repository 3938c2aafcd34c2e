# Capeworks: `make run` plays the game, `make test` runs every test.
# Both install the Debian packages that are missing first.

PACKAGES := g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev \
            libsdl2-mixer-dev fonts-noto-color-emoji fonts-comic-neue fonts-dejavu-core \
            libgtest-dev googletest libbenchmark-dev
# python3: the art tool (tools/art) and its check under `make test`.
PACKAGES += python3
# The desktop package's tools: its validators, dpkg-shlibdeps and lintian.
PACKAGES += desktop-file-utils appstream dpkg-dev lintian
# The browser build and its tests: emscripten (with node-acorn), Node.js, chromium.
PACKAGES += emscripten node-acorn nodejs chromium
# Only for `make measure`: a virtual X display, Mesa's software OpenGL and a
# way to tap (and minimise) the window.
MEASURE_PACKAGES := xvfb x11-utils xdotool libgl1-mesa-dri libglx-mesa0
# Only for `make powercut`: the file systems' tools.
POWERCUT_PACKAGES := e2fsprogs xfsprogs util-linux mount
# `make fuzz` builds the fuzz harnesses with clang and libFuzzer.
FUZZ_PACKAGES := clang libclang-rt-14-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
STAMP := build/.packages-$(shell echo $(PACKAGES) | md5sum | cut -c1-8)
MEASURE_STAMP := build/.packages-measure-$(shell echo $(MEASURE_PACKAGES) | md5sum | cut -c1-8)
FUZZ_STAMP := build-fuzz/.packages-$(shell echo $(FUZZ_PACKAGES) | md5sum | cut -c1-8)

PREFIX ?= /usr/local

# The browser build: Debian's emscripten, whose JavaScript optimiser finds
# Debian's node-acorn only through NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs
WEB_STAMP := tests/app/web/node_modules/.lock-$(shell cat tests/app/web/package-lock.json 2>/dev/null | md5sum | cut -c1-8)

# Seconds each fuzz target runs for (make fuzz FUZZ_SECONDS=1800) and the
# targets (make fuzz FUZZ_TARGETS=save).
FUZZ_SECONDS ?= 180
FUZZ_TARGETS ?= save startup content script

.PHONY: run test sanitize build bench measure measure-deps deps configure clean install deb screenshots web serve \
        web-test-deps measure-web fuzz crashtest soak powercut

run: build
	./build/capeworks $(ARGS)

# Every test of the release build through CTest: the unit tests, the SDL
# tests, the scripts, the layers check and the texts check. Then the
# sanitizer pass.
test: build web web-test-deps
	cd build && ctest --output-on-failure -j 8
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
	cmake --build --preset debug --target sanitized
	cd build-debug && ctest --output-on-failure -j 8 -L sanitize

build: configure
	cmake --build --preset default

bench: build
	./build/capeworks_bench

# The crash test: the headless game, from a save with 199 heroes at work,
# killed (SIGKILL) at random moments CRASH_KILLS times in one save folder;
# after each kill the save and its three backups must be whole and hold
# every hero. `make test` runs 50 kills (crash.short).
CRASH_KILLS ?= 1000
CRASH_FIXTURE := tests/crash/agency-199-at-work.ini

crashtest: configure
	cmake --build --preset default --target capeworks crash_check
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
powercut: configure
	$(call install_packages,$(POWERCUT_PACKAGES))
	cmake --build --preset default --target capeworks crash_check
	python3 tests/powercut/powercut.py --game build/capeworks --checker build/crash_check \
	  --fixture $(CRASH_FIXTURE) --work build/powercut --cuts $(POWERCUT_CUTS) --bound $(POWERCUT_BOUND) \
	  --file-systems $(POWERCUT_FILE_SYSTEMS)

# Nine virtual days of the headless game with 199 heroes at work: memory
# must stay flat and the save whole (about ten minutes).
soak: configure
	cmake --build --preset default --target capeworks crash_check
	python3 tests/soak/soak.py --game build/capeworks --checker build/crash_check \
	  --fixture $(CRASH_FIXTURE) --work build/soak

# CPU and memory of the game in a real window (Xvfb, software OpenGL): six
# screens, minimised among them, with the frame skip on and off, on the
# software and the accelerated renderer, 30 s each: about fifteen minutes.
measure: build measure-deps
	tools/measure_cpu.sh build/capeworks

# The program, its content, desktop entry, icons and metainfo under PREFIX.
install: build
	cmake --install build --prefix $(PREFIX)

# A Debian package of the same, in build/.
deb: build
	cd build && cpack -G DEB

# The software centres' screenshots, through the headless mode, in build/screenshots.
screenshots: build
	cmake --build --preset default --target screenshots

configure: deps
	cmake --preset default >/dev/null

# The game for the browser: the site alone in build-web/site, ready for any
# static host (docs/browser.md), the build's own files in build-web/cmake
# (the icons are drawn by the native svgpng tool).
web: configure
	cmake --build --preset default --target svgpng
	$(WEB_ENV) emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DCAPEWORKS_WEB_SITE=$(CURDIR)/build-web/site -DCAPEWORKS_SVGPNG=$(CURDIR)/build/svgpng >/dev/null
	$(WEB_ENV) cmake --build build-web/cmake -j 6

# Serves build-web/site on http://127.0.0.1:8000 (PORT=N for another port).
serve: web
	node src/app/web/serve.mjs build-web/site $(or $(PORT),8000)

# The browser build measured (a few minutes): the figures script and
# Lighthouse on a phone profile, unthrottled and with the processor slowed
# four times, printed as a table. Lighthouse has its own lock file in
# tools/measure-web and is installed only here, not by `make test`.
MEASURE_WEB_STAMP := tools/measure-web/node_modules/.lock-$(shell cat tools/measure-web/package-lock.json 2>/dev/null | md5sum | cut -c1-8)

measure-web: web web-test-deps $(MEASURE_WEB_STAMP)
	node tools/measure-web/measure.mjs --site build-web/site

$(MEASURE_WEB_STAMP): tools/measure-web/package-lock.json
	cd tools/measure-web && npm ci --no-audit --no-fund
	@touch $@

# The browser tests' tools, from the npm registry as the lock file says.
web-test-deps: deps $(WEB_STAMP)

$(WEB_STAMP): tests/app/web/package-lock.json
	cd tests/app/web && npm ci --no-audit --no-fund
	@touch $@

deps: $(STAMP)

# Installs the Debian packages of $(1) that are missing.
define install_packages
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	command -v npm >/dev/null 2>&1 || missing="$$missing npm"; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

$(STAMP):
	$(call install_packages,$(PACKAGES))
	@mkdir -p build && touch $@

measure-deps: $(MEASURE_STAMP)

$(MEASURE_STAMP):
	@missing=""; for p in $(MEASURE_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
	@mkdir -p build && touch $@

$(FUZZ_STAMP): $(STAMP)
	$(call install_packages,$(FUZZ_PACKAGES))
	@mkdir -p build-fuzz && touch $@

# Each target runs FUZZ_SECONDS from its committed seeds and reproducers,
# growing its own corpus in build-fuzz/corpus/; a fault is written to
# build-fuzz/faults/TARGET/ and stops the run.
fuzz: $(FUZZ_STAMP)
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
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
