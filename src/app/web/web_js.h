// What the browser front end asks of the browser: functions written in JavaScript
// (library.js) on the 2D canvas, Web Audio, IndexedDB and files.
#pragma once

#include <cstdint>

extern "C" {
// Drawing. Rasters are off-screen canvases held by the browser.
// Readies the screen for a frame's paints: the whole of it (`count` -1), or
// only `count` boxes (left, top, width, height each, in `boxes`), which are
// cleared and clipped to.
void cwjs_frame_begin(int width, int height, double left, double top, double game_w, double game_h, const int* boxes,
                      int count);
// The tests' check of a frame painted in part: 0 keeps the screen's pixels,
// 1 compares the screen with them (CW.check).
void cwjs_check(int stage);
void cwjs_target(int surface);  // -1: the screen
void cwjs_rect(double x, double y, double w, double h, int r, int g, int b, double alpha);
int cwjs_picture_raster(const char* svg, int width, int height, const char* emoji, double ex, double ey, double esize);
void cwjs_draw_raster(int raster, double x, double y, double w, double h, double ox, double oy, double angle,
                      int flip_x, int flip_y, double alpha);
void cwjs_free_raster(int raster);
// `outline` pixels of the game's text ink around the letters (0 for none);
// the raster is that much larger on every side.
int cwjs_text_raster(const char* text, int pixel_size, double wrap_px, int halign, int r, int g, int b, int outline,
                     int* width, int* height);
double cwjs_text_width(const char* text, int pixel_size);
int cwjs_text_lines(const char* text, int pixel_size, double wrap_px);
double cwjs_line_height(int pixel_size);
void cwjs_surface_create(int id, int width, int height);
void cwjs_surface_free(int id);
void cwjs_surface_clear(int id, int r, int g, int b, double alpha);
void cwjs_surface_draw(int id, double x, double y, double w, double h);
int cwjs_pictures_pending();
int cwjs_screenshot(const char* path);

// Sound.
int cwjs_audio_running();
int cwjs_audio_rate();
int cwjs_audio_has(const char* name);
void cwjs_audio_load(const char* name, const std::int16_t* samples, int frames);
// Asks the worker for the sound; cw_audio_arrived(name) once it is made.
void cwjs_audio_make(const char* name);
void cwjs_audio_play(int voice, const char* name, double offset, double volume);
void cwjs_audio_volume(int voice, double volume, double seconds);
void cwjs_audio_stop(int voice);

// Saves, written through to IndexedDB.
void cwjs_store_put(const char* name, const char* bytes, int length, int durable);
void cwjs_store_delete(const char* name);
void cwjs_store_rename(const char* from, const char* to);
// Why the last transaction failed, written into `out` (0 when it did not).
int cwjs_store_failure(char* out, int size);

// The player's own copy: a download (or the share sheet), a file picker.
// The page answers through cw_copy_reply.
void cwjs_copy_put(const char* text, int length);
void cwjs_copy_pick();

// The HTML text field over the drawn text-input dialog (device pixels).
void cwjs_text_field(int open, const char* text, double x, double y, double w, double h);
}
