// Build-time tool: a binary PPM (P6, 8 bits a channel, as draw_icon writes it) as an opaque
// PNG, through pngjs. Usage: node png_of_ppm.mjs INPUT.ppm OUTPUT.png
import {readFileSync, writeFileSync} from 'node:fs';

import pngjs from 'pngjs';

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node png_of_ppm.mjs INPUT.ppm OUTPUT.png');
  process.exit(2);
}
const ppm = readFileSync(input);
// "P6", the width, the height and the largest value, each after white space, then one
// white-space byte and the pixels.
const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.toString('latin1', 0, 64));
if (!header) {
  console.error(input + ': not a binary PPM of 8-bit channels');
  process.exit(1);
}
const width = Number(header[1]);
const height = Number(header[2]);
const pixels = ppm.subarray(header[0].length);
if (pixels.length !== width * height * 3) {
  console.error(`${input}: ${pixels.length} bytes of pixels for ${width} x ${height}`);
  process.exit(1);
}
const png = new pngjs.PNG({width, height});
for (let i = 0; i < width * height; ++i) {
  pixels.copy(png.data, i * 4, i * 3, i * 3 + 3);
  png.data[i * 4 + 3] = 255;
}
// Colour type 2: red, green and blue, no alpha, as the picture has none.
writeFileSync(output, pngjs.PNG.sync.write(png, {colorType: 2}));
