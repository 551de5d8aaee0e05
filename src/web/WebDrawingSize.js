// The browser's side of WebDrawingSize. SDL sizes the canvas's drawing buffer at the pixel
// ratio it asks emscripten for, and asks again at each resize of the window: the ratio it gets
// is the device's, lowered as far as a limit on the buffer's pixels wants it (never below 1).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    const device = window.devicePixelRatio || 1;
    const most = Module.zuvoMostPixels;
    if (!most || !Module.canvas) return device;
    const box = Module.canvas.getBoundingClientRect();
    const area = box.width * box.height;
    if (!(area > 0) || area * device * device <= most) return device;
    return Math.min(device, Math.max(1, Math.sqrt(most / area)));
  },
  zuvo_limit_drawing: function (pixels) {
    Module.zuvoMostPixels = pixels;
    // SDL looks at the ratio again at a resize of the window, and sizes the buffer then.
    window.dispatchEvent(new Event('resize'));
  },
});
