// The templates' sample pictures as drawn scenes: four per template, an about picture of
// 1000 × 560 and three gallery pictures of 800 × 560. tools/draw-sample-photos.mjs turns them into JPEG.
import { picture, rect, circle, ellipse, path, line, text, group, gradientRect, shadow, person } from './photo-kit.mjs';

const ABOUT = [1000, 560];
const GALLERY = [800, 560];

// A round café table with a chair either side, standing on the ground at (x, y).
const bistroSet = (x, y, chair) => [
  shadow(x, y + 4, 70, 10),
  line([[x - 62, y], [x - 58, y - 62], [x - 30, y - 62]], chair, 7), line([[x - 58, y - 62], [x - 60, y - 112]], chair, 7), line([[x - 36, y - 62], [x - 36, y]], chair, 6),
  line([[x + 62, y], [x + 58, y - 62], [x + 30, y - 62]], chair, 7), line([[x + 58, y - 62], [x + 60, y - 112]], chair, 7), line([[x + 36, y - 62], [x + 36, y]], chair, 6),
  ellipse(x, y - 78, 40, 9, '#e9e4dc'), rect(x - 3, y - 78, 6, 76, '#555'), ellipse(x, y - 1, 18, 4, '#555'),
].join('');

// A jar with a lid; a paper packet; a glass bottle with a cork.
const jar = (x, y, w, h, fill) => rect(x, y, w, h, fill, { rx: 5 }) + rect(x - 2, y - 8, w + 4, 10, '#2f2f2f', { rx: 3 }) + rect(x + 4, y + 6, 5, h - 14, '#fff', { opacity: 0.25, rx: 2 });
const packet = (x, y, w, h, fill) => path(`M${x} ${y + 8} L${x + 5} ${y} L${x + w - 5} ${y} L${x + w} ${y + 8} L${x + w} ${y + h} L${x} ${y + h}Z`, fill) + rect(x + 6, y + h * 0.45, w - 12, h * 0.22, '#f4ecd8', { opacity: 0.8 });
const bottle = (x, y, h, fill) => path(`M${x} ${y + h} L${x} ${y + h * 0.4} Q${x} ${y + h * 0.3} ${x + 10} ${y + h * 0.25} L${x + 10} ${y} L${x + 22} ${y} L${x + 22} ${y + h * 0.25} Q${x + 32} ${y + h * 0.3} ${x + 32} ${y + h * 0.4} L${x + 32} ${y + h}Z`, fill, { opacity: 0.85 }) + rect(x + 10, y - 8, 12, 10, '#b08a5a') + rect(x + 5, y + h * 0.45, 5, h * 0.45, '#fff', { opacity: 0.35, rx: 2 });

// A shelf unit of the given size with n boards, each stocked by `stock(x, boardY, width)`.
function shelves(x, y, w, h, n, wood, dark, stock) {
  const gap = h / n;
  const parts = [rect(x, y, w, h, dark)];
  for (let i = 0; i < n; i += 1) {
    const boardY = y + gap * (i + 1);
    parts.push(stock(x + 10, boardY - 6, w - 20), rect(x, boardY - 6, w, 12, wood));
  }
  return parts.join('') + rect(x - 8, y - 10, 12, h + 10, wood) + rect(x + w - 4, y - 10, 12, h + 10, wood);
}

// Stocks a board with jars and packets in turn, in a few warm colours.
const pantryStock = (colours) => (x, y, w) => {
  const parts = [];
  for (let at = x, i = 0; at < x + w - 40; i += 1) {
    const h = 46 + ((i * 17) % 30);
    parts.push(i % 3 === 2 ? packet(at, y - h, 36, h, colours[i % colours.length]) : jar(at, y - h, 34, h, colours[(i + 2) % colours.length]));
    at += 44;
  }
  return parts.join('');
};

// A styling chair seen from the front, standing at (x, y).
const salonChair = (x, y, seat) => [
  shadow(x, y, 70, 10), ellipse(x, y - 4, 46, 8, '#777'), rect(x - 5, y - 70, 10, 66, '#888'),
  rect(x - 50, y - 104, 100, 38, seat, { rx: 14 }), rect(x - 42, y - 200, 84, 104, seat, { rx: 18 }),
  rect(x - 64, y - 124, 18, 40, seat, { rx: 8 }), rect(x + 46, y - 124, 18, 40, seat, { rx: 8 }),
].join('');

// A hanging lamp from the ceiling at x down to y.
const pendant = (x, y, shade, glow = '#ffe9b0') => line([[x, 0], [x, y - 30]], '#333', 2) + path(`M${x - 34} ${y} Q${x} ${y - 60} ${x + 34} ${y}Z`, shade) + ellipse(x, y + 2, 22, 6, glow);

// A wall mirror with a soft reflection.
const mirror = (x, y, w, h, frame) => rect(x - 8, y - 8, w + 16, h + 16, frame, { rx: 16 }) + rect(x, y, w, h, '#dfeef0', { rx: 10 }) + path(`M${x + 20} ${y + h - 20} L${x + w * 0.6} ${y + 20}`, 'none', { stroke: '#fff', strokeWidth: 14, opacity: 0.6 });

// A small green plant in a pot standing at (x, y).
const plant = (x, y, pot = '#c96f4a') => [
  path(`M${x} ${y - 40} Q${x - 40} ${y - 80} ${x - 30} ${y - 120} Q${x - 5} ${y - 80} ${x} ${y - 40}`, '#3f7d4e'),
  path(`M${x} ${y - 40} Q${x + 45} ${y - 70} ${x + 34} ${y - 118} Q${x + 6} ${y - 84} ${x} ${y - 40}`, '#4f9a60'),
  path(`M${x} ${y - 40} Q${x - 8} ${y - 100} ${x + 4} ${y - 140} Q${x + 14} ${y - 90} ${x} ${y - 40}`, '#5aa86b'),
  path(`M${x - 26} ${y - 42} L${x + 26} ${y - 42} L${x + 20} ${y} L${x - 20} ${y}Z`, pot),
].join('');

// A laptop seen from the front at (x, y) on a desk, screen open.
const laptop = (x, y, w = 190) => rect(x, y - w * 0.62, w, w * 0.62, '#3a3f47', { rx: 8 }) + rect(x + 8, y - w * 0.62 + 8, w - 16, w * 0.62 - 20, '#9fc3e8', { rx: 3 }) +
  path(`M${x - 18} ${y} L${x + w + 18} ${y} L${x + w + 6} ${y + 10} L${x - 6} ${y + 10}Z`, '#c9ced6');

/// Holds every scene: its file name (without ".jpg"), its size and its drawing.
export const SCENES = [
  {
    name: 'cafe-about', size: ABOUT,
    draw: ([w, h]) => [
      gradientRect('sky', 0, 0, w, h, '#cfe3f0', '#f4efe6'),
      rect(80, 40, 840, 380, '#2f6fa8'), rect(80, 40, 840, 24, '#245a8a'),
      rect(120, 80, 760, 56, '#f2e8d5', { rx: 4 }), text(500, 120, 'CAFÉ', '#2f6fa8', 38, { textAnchor: 'middle', fontWeight: 700, letterSpacing: 8 }),
      path('M100 150 L900 150 L930 205 L70 205Z', '#c8372d'), ...[0, 1, 2, 3, 4, 5, 6, 7].map((i) => path(`M${70 + i * 107.5} 205 l53.75 0 l-6 -55 l-46 0Z`, '#f2e8d5', { opacity: 0.85 })),
      rect(130, 225, 300, 180, '#fbe9c6'), rect(130, 225, 300, 180, 'none', { stroke: '#1f4f7a', strokeWidth: 10 }), rect(276, 225, 8, 180, '#1f4f7a'),
      rect(560, 225, 300, 180, '#fbe9c6'), rect(560, 225, 300, 180, 'none', { stroke: '#1f4f7a', strokeWidth: 10 }), rect(706, 225, 8, 180, '#1f4f7a'),
      rect(460, 215, 80, 205, '#1f4f7a'), rect(470, 228, 60, 110, '#f7dfae'), circle(520, 350, 4, '#e3c27a'),
      ...[[150, 330], [330, 300], [600, 320], [770, 300]].map(([x, y]) => ellipse(x + 60, y + 40, 40, 8, '#d8b98d', { opacity: 0.7 })),
      rect(0, 420, w, h - 420, '#b9b2a8'), ...[0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map((i) => rect(i * 100, 420, 2, h - 420, '#a59e94')),
      rect(0, 420, w, 10, '#8d867d'),
      bistroSet(190, 520, '#c8372d'), bistroSet(420, 530, '#c8372d'), bistroSet(660, 520, '#c8372d'), bistroSet(880, 530, '#c8372d'),
      ellipse(190, 433, 8, 5, '#fff'), ellipse(660, 433, 8, 5, '#fff'), plant(930, 420), plant(60, 420),
    ].join(''),
  },
  {
    name: 'cafe-1', size: GALLERY,
    draw: ([w, h]) => [
      gradientRect('wall', 0, 0, w, h, '#5a3b2a', '#2e1d14'),
      rect(0, 380, w, h - 380, '#8a5a3b'), rect(0, 380, w, 6, '#6f4630'),
      shadow(520, 470, 220, 26, 0.4),
      path('M360 470 Q330 300 380 200 Q440 160 520 170 Q610 160 660 210 Q700 300 680 470Z', '#b58a57'),
      path('M380 200 Q440 240 520 232 Q600 240 660 210 Q610 160 520 170 Q440 160 380 200Z', '#9c7444'),
      ...Array.from({ length: 60 }, (_, i) => ellipse(430 + ((i * 37) % 190), 196 + ((i * 13) % 30), 9, 6, i % 2 ? '#3b2113' : '#4a2a18', { transform: `rotate(${(i * 47) % 180} ${430 + ((i * 37) % 190)} ${196 + ((i * 13) % 30)})` })),
      line([[370, 300], [680, 300]], '#8a6436', 3), text(520, 360, 'COFFEE', '#5b3a1c', 34, { textAnchor: 'middle', fontWeight: 700, letterSpacing: 6, opacity: 0.7 }),
      ...Array.from({ length: 18 }, (_, i) => ellipse(250 + ((i * 53) % 520), 440 + ((i * 29) % 60), 9, 6, '#3b2113', { transform: `rotate(${(i * 61) % 180} ${250 + ((i * 53) % 520)} ${440 + ((i * 29) % 60)})` })),
      shadow(210, 460, 130, 20, 0.45),
      ellipse(210, 440, 130, 30, '#efe9e1'), ellipse(210, 432, 104, 22, '#d9d2c8'),
      path('M120 330 L300 330 L285 430 Q210 452 135 430Z', '#f6f2ec'), path('M300 350 Q350 352 346 385 Q340 412 292 410', 'none', { stroke: '#f6f2ec', strokeWidth: 14 }),
      ellipse(210, 330, 90, 20, '#e6e0d7'), ellipse(210, 332, 80, 15, '#24140b'), ellipse(190, 328, 26, 4, '#5c3a22', { opacity: 0.6 }),
      path('M180 300 Q170 270 190 240 Q205 215 190 190', 'none', { stroke: '#fff', strokeWidth: 6, opacity: 0.25, strokeLinecap: 'round' }),
      path('M230 300 Q220 265 240 238 Q252 215 240 196', 'none', { stroke: '#fff', strokeWidth: 6, opacity: 0.2, strokeLinecap: 'round' }),
    ].join(''),
  },
  {
    name: 'cafe-2', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#e9dcc8'),
      gradientRect('view', 70, 50, 660, 300, '#bcd9ef', '#e7f1f7'),
      path('M70 240 Q200 200 330 225 Q470 195 600 220 Q680 210 730 230 L730 270 L70 270Z', '#7fa37a'),
      ...[120, 190, 260, 520, 590, 660].map((x, i) => rect(x, 205 - (i % 3) * 14, 44, 60 + (i % 3) * 14, ['#e7d3b5', '#d7b899', '#f0e4cf'][i % 3])),
      gradientRect('river', 70, 265, 660, 85, '#6c9fc2', '#4f7ea3'),
      ...[0, 1, 2, 3, 4].map((i) => line([[110 + i * 130, 295 + (i % 2) * 22], [160 + i * 130, 295 + (i % 2) * 22]], '#d8ecf7', 3, { opacity: 0.7 })),
      rect(70, 50, 660, 300, 'none', { stroke: '#4b3a2c', strokeWidth: 16 }), rect(395, 50, 10, 300, '#4b3a2c'), rect(70, 196, 660, 8, '#4b3a2c'),
      rect(40, 350, 720, 22, '#cbb594'), rect(0, 372, w, h - 372, '#a98663'),
      ...[[200, 520], [600, 520]].map(([x, y]) => [
        shadow(x, y, 120, 14, 0.35),
        line([[x - 110, y], [x - 104, y - 80], [x - 70, y - 80]], '#3b2a1f', 8), line([[x - 104, y - 80], [x - 108, y - 150]], '#3b2a1f', 8),
        line([[x + 110, y], [x + 104, y - 80], [x + 70, y - 80]], '#3b2a1f', 8), line([[x + 104, y - 80], [x + 108, y - 150]], '#3b2a1f', 8),
        ellipse(x, y - 104, 78, 16, '#6e4b32'), rect(x - 5, y - 104, 10, 100, '#3b2a1f'), ellipse(x, y - 2, 30, 6, '#3b2a1f'),
        rect(x - 18, y - 130, 20, 24, '#f6f2ec', { rx: 3 }), circle(x + 26, y - 116, 9, '#d9a441'),
      ].join('')),
      plant(400, 372, '#8c5a3c'),
    ].join(''),
  },
  {
    name: 'cafe-3', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#7b5236'), ...Array.from({ length: 9 }, (_, i) => rect(0, i * 64, w, 3, '#6a4529', { opacity: 0.7 })),
      shadow(410, 300, 250, 230, 0.45),
      circle(400, 285, 240, '#f4f0ea'), circle(400, 285, 200, '#e4ded5'),
      path('M610 250 Q700 250 700 300 Q700 350 610 340', 'none', { stroke: '#f4f0ea', strokeWidth: 30, strokeLinecap: 'round' }),
      circle(400, 285, 170, '#f7f3ee'), circle(400, 285, 150, '#b7773f'), circle(400, 285, 142, '#a8652f'),
      path('M400 170 Q340 230 360 330 Q380 390 400 405 Q420 390 440 330 Q460 230 400 170Z', '#f3e6d2'),
      ...[0, 1, 2, 3, 4, 5].map((i) => path(`M400 ${200 + i * 32} Q${356 - i * 2} ${190 + i * 32} ${352 + i * 3} ${172 + i * 32}`, 'none', { stroke: '#a8652f', strokeWidth: 5, strokeLinecap: 'round' })),
      ...[0, 1, 2, 3, 4, 5].map((i) => path(`M400 ${200 + i * 32} Q${444 + i * 2} ${190 + i * 32} ${448 - i * 3} ${172 + i * 32}`, 'none', { stroke: '#a8652f', strokeWidth: 5, strokeLinecap: 'round' })),
      line([[400, 185], [400, 420]], '#c98a52', 4),
      rect(640, 420, 110, 16, '#c9c3ba', { rx: 8, transform: 'rotate(-25 695 428)' }), ellipse(660, 450, 28, 16, '#c9c3ba', { transform: 'rotate(-25 660 450)' }),
    ].join(''),
  },
  {
    name: 'shop-about', size: ABOUT,
    draw: ([w, h]) => [
      gradientRect('sky2', 0, 0, w, h, '#d6e6f5', '#eef3f8'),
      rect(60, 30, 880, 410, '#f1ede4'), rect(60, 30, 880, 90, '#2f4b7c'), text(500, 92, 'THE CORNER SHOP', '#f7f1e3', 44, { textAnchor: 'middle', fontWeight: 700, letterSpacing: 6 }),
      rect(110, 150, 470, 250, '#cfe1ee'), rect(110, 150, 470, 250, 'none', { stroke: '#2f4b7c', strokeWidth: 12 }),
      shelves(130, 180, 430, 200, 3, '#a9825a', '#e4d7c2', pantryStock(['#c8553d', '#f2a541', '#6a994e', '#3d5a80'])),
      rect(640, 150, 230, 290, '#2f4b7c'), rect(660, 170, 190, 150, '#cfe1ee'), circle(835, 360, 6, '#e8c35a'),
      rect(160, 300, 0, 0, 'none'),
      rect(360, 250, 260, 90, '#fffdf6', { rx: 6, stroke: '#2f4b7c', strokeWidth: 5, transform: 'rotate(-3 490 295)' }),
      text(490, 310, '"Shop Local"', '#c8372d', 36, { textAnchor: 'middle', fontWeight: 700, transform: 'rotate(-3 490 295)' }),
      rect(0, 440, w, h - 440, '#bdb7ad'), rect(0, 440, w, 10, '#9a948a'),
      shadow(300, 540, 180, 14, 0.35),
      circle(180, 480, 58, 'none', { stroke: '#2b2b2b', strokeWidth: 10 }), circle(410, 480, 58, 'none', { stroke: '#2b2b2b', strokeWidth: 10 }),
      line([[180, 480], [260, 400], [380, 400], [410, 480]], '#f2c029', 14), line([[260, 400], [300, 480], [180, 480]], '#f2c029', 14), line([[300, 480], [380, 400]], '#f2c029', 14),
      line([[250, 372], [262, 400]], '#f2c029', 12), rect(228, 362, 46, 12, '#2b2b2b', { rx: 6 }),
      line([[380, 400], [386, 360], [360, 350]], '#2b2b2b', 8), rect(360, 372, 60, 34, '#8a6a45', { rx: 4 }),
      plant(920, 440, '#2f4b7c'),
    ].join(''),
  },
  {
    name: 'shop-1', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#2a2421'),
      shelves(40, 20, 340, 500, 5, '#3d2f27', '#1c1715', pantryStock(['#b9773d', '#d9c38c', '#7a8f4a', '#a33b2a', '#e3d7bf'])),
      shelves(420, 20, 340, 500, 5, '#3d2f27', '#1c1715', pantryStock(['#d9c38c', '#a33b2a', '#e3d7bf', '#b9773d', '#5d7a8a'])),
      rect(0, 520, w, h - 520, '#4a3a30'),
      path('M0 0 L800 0 L800 30 L0 30Z', '#fff', { opacity: 0.05 }),
    ].join(''),
  },
  {
    name: 'shop-2', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#e8e2d6'), rect(0, 330, w, h - 330, '#b98d62'), rect(0, 330, w, 8, '#a07650'),
      ...Array.from({ length: 5 }, (_, i) => rect(0, 360 + i * 42, w, 2, '#a07650', { opacity: 0.6 })),
      shadow(400, 440, 340, 24, 0.3),
      bottle(110, 200, 210, '#7fb3a6'), bottle(160, 240, 170, '#c9a227'), bottle(560, 210, 200, '#8fa9c9'), bottle(610, 250, 160, '#c46b5b'),
      packet(230, 260, 110, 150, '#c8a577'), packet(360, 230, 120, 180, '#d8b98d'), packet(440, 290, 90, 120, '#b99264'),
      rect(258, 330, 54, 26, '#fff8e8', { rx: 3 }), rect(390, 320, 60, 30, '#fff8e8', { rx: 3 }),
      line([[240, 270], [330, 270]], '#8c6a44', 3), line([[372, 240], [470, 240]], '#8c6a44', 3),
      plant(700, 410, '#ddd3c3'),
    ].join(''),
  },
  {
    name: 'shop-3', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#efe6d6'),
      shelves(30, 40, 360, 420, 4, '#9c6b43', '#e2d3bb', pantryStock(['#c8553d', '#f2a541', '#6a994e', '#3d5a80', '#e4c590'])),
      shelves(420, 40, 360, 420, 4, '#9c6b43', '#e2d3bb', pantryStock(['#3d5a80', '#e4c590', '#c8553d', '#6a994e', '#f2a541'])),
      rect(0, 470, w, h - 470, '#c9b28f'),
      group(250, 410, 0.95, [person({ back: true, hair: '#6b3e26', hairStyle: 'long', top: '#d1495b', bottom: '#34495e',
        arms: [[[-30, -110], [-40, -60], [-36, -10]], [[30, -110], [60, -170], [84, -220]]] })]),
      group(560, 414, 0.95, [person({ back: true, hair: '#1e1e1e', top: '#2a9d8f', bottom: '#6d5a4a',
        arms: [[[-30, -110], [-64, -150], [-84, -200]], [[30, -110], [40, -60], [36, -8]]] })]),
    ].join(''),
  },
  {
    name: 'salon-about', size: ABOUT,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#dcebe8'), rect(0, 420, w, h - 420, '#b9cfcb'),
      mirror(560, 40, 300, 300, '#0f5257'),
      group(430, 300, 1.1, [
        rect(-60, 20, 120, 40, '#2f3b3d', { rx: 12 }), rect(-56, -120, 112, 150, '#2f3b3d', { rx: 18 }), rect(-6, 60, 12, 100, '#888'), ellipse(0, 164, 50, 8, '#777'),
        path('M-70 -60 Q-76 40 -60 60 L60 60 Q76 40 70 -60 Q0 -96 -70 -60Z', '#f3f1ec'),
        circle(0, -112, 32, '#c88e6b'),
        path('M-34 -120 Q-40 -176 0 -176 Q40 -176 34 -120 Q50 -70 30 -40 Q20 -90 0 -96 Q-20 -90 -30 -40 Q-50 -70 -34 -120Z', '#7a4a2b'),
        ...[0, 1, 2, 3].map((i) => path(`M${20 + i * 6} ${-160 + i * 8} q${30 + i * 6} -10 ${44 + i * 4} -34`, 'none', { stroke: '#7a4a2b', strokeWidth: 6, strokeLinecap: 'round' })),
      ]),
      group(700, 420, 1.1, [person({ skin: '#8d5a3b', hair: '#1c1c1c', hairStyle: 'bun', top: '#0f5257', bottom: '#2b2d42',
        arms: [[[-30, -110], [-90, -140], [-150, -190]], [[30, -110], [20, -60], [-30, -40]]] })]),
      group(487, 218, 1, [rect(-10, -40, 80, 34, '#e76f51', { rx: 12 }), rect(40, -10, 20, 60, '#e76f51', { rx: 6 }), rect(-24, -36, 16, 26, '#555', { rx: 4 })]),
      ...[0, 1, 2].map((i) => path(`M${455 - i * 10} ${190 + i * 14} q-20 -4 -34 ${-8 + i * 6}`, 'none', { stroke: '#fff', strokeWidth: 3, opacity: 0.7, strokeLinecap: 'round' })),
      plant(120, 420, '#0f5257'),
    ].join(''),
  },
  {
    name: 'salon-1', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#f5f7f6'), rect(0, 400, w, h - 400, '#d9e6e3'),
      ...[140, 400, 660].map((x) => mirror(x - 90, 60, 180, 230, '#cbb27c')),
      ...[140, 400, 660].map((x) => rect(x - 110, 310, 220, 16, '#ffffff', { stroke: '#d0d6d4' })),
      ...[140, 400, 660].map((x) => salonChair(x, 520, '#e9a6a6')),
      ...[0, 1, 2].map((i) => ellipse(100 + i * 300, 330, 10, 3, '#9ab')),
      rect(0, 0, w, 18, '#ffffff'),
    ].join(''),
  },
  {
    name: 'salon-2', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#e3e1dc'), rect(0, 0, w, 380, '#f1efea'), rect(0, 410, w, h - 410, '#a9a39a'),
      ...[170, 400, 630].map((x) => mirror(x - 80, 120, 160, 210, '#222')),
      ...[170, 400, 630].map((x) => pendant(x, 100, '#1d1d1d')),
      ...[170, 400, 630].map((x) => salonChair(x, 520, '#1e1e1e')),
      plant(60, 410, '#1d1d1d'), plant(750, 410, '#1d1d1d'),
    ].join(''),
  },
  {
    name: 'salon-3', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#efe9e2'), ...Array.from({ length: 8 }, (_, i) => rect(i * 100, 0, 2, h, '#e4ddd4')),
      shadow(400, 380, 330, 30, 0.3),
      rect(110, 110, 60, 240, '#2f2f2f', { rx: 14, transform: 'rotate(-14 140 230)' }), ellipse(140, 100, 56, 44, '#2f2f2f', { transform: 'rotate(-14 140 100)' }),
      ...Array.from({ length: 20 }, (_, i) => circle(112 + (i % 5) * 14, 74 + Math.floor(i / 5) * 16, 3.5, '#cfcfcf', { transform: 'rotate(-14 140 100)' })),
      rect(220, 90, 30, 270, '#b7773f', { rx: 10, transform: 'rotate(8 235 225)' }), rect(205, 80, 60, 110, '#3a3a3a', { rx: 12, transform: 'rotate(8 235 225)' }),
      bottle(300, 90, 230, '#0f5257'), rect(306, 60, 20, 32, '#e9e9e9'), rect(314, 50, 24, 12, '#e9e9e9'),
      bottle(360, 130, 190, '#e76f51'), rect(366, 104, 20, 28, '#e9e9e9'),
      rect(460, 140, 90, 230, '#3b3b3b', { rx: 30 }), rect(470, 130, 70, 18, '#b9b9b9'), ...[0, 1, 2, 3, 4, 5].map((i) => rect(474 + i * 11, 118, 5, 16, '#9a9a9a')),
      circle(505, 260, 10, '#e9c46a'),
      ...[[600, 150], [690, 150], [600, 300], [690, 300]].map(([x, y], i) => path(`M${x} ${y} l60 0 l0 ${40 + i * 12} q-30 22 -60 0Z`, ['#8ecae6', '#ffb703', '#adb5bd', '#e76f51'][i], { opacity: 0.9 }) +
        Array.from({ length: 5 }, (_, k) => rect(x + 6 + k * 11, y - 12, 4, 14, ['#8ecae6', '#ffb703', '#adb5bd', '#e76f51'][i])).join('')),
      line([[120, 470], [680, 470]], '#c9bfb3', 4),
    ].join(''),
  },
  {
    name: 'trade-about', size: ABOUT,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#e5e7eb'), rect(0, 470, w, h - 470, '#c8ccd2'),
      rect(560, 60, 300, 360, '#f4f5f7', { rx: 8, stroke: '#9aa1ab', strokeWidth: 6 }), rect(575, 75, 270, 330, '#d9dde2'),
      ...[0, 1, 2, 3, 4, 5].map((i) => rect(600 + i * 38, 110, 26, 60, '#ffffff', { stroke: '#8a919b', strokeWidth: 2 }) + rect(606 + i * 38, 122, 14, 18, i % 2 ? '#1f2937' : '#b91c1c')),
      rect(600, 200, 220, 20, '#8a919b'),
      line([[640, 220], [640, 300], [560, 340], [420, 330]], '#b91c1c', 8), line([[690, 220], [700, 310], [600, 360], [440, 352]], '#1d4ed8', 8),
      line([[740, 220], [760, 320], [660, 380], [460, 372]], '#e9b949', 8), line([[790, 220], [800, 400], [820, 470]], '#4b5563', 10),
      group(360, 470, 1.15, [person({ skin: '#c68b62', hair: '#3a2a1d', top: '#f59e0b', bottom: '#374151', collar: '#1f2937',
        arms: [[[-30, -110], [20, -100], [56, -118]], [[30, -110], [70, -130], [70, -100]]] })]),
      rect(338, 260, 40, 10, '#fde047', { opacity: 0.9 }),
      group(360, 470, 1.15, [path('M-32 -172 Q-34 -206 0 -208 Q34 -206 32 -172 L40 -168 L-40 -168Z', '#fde047')]),
      line([[434, 342], [470, 332]], '#1f2937', 5), rect(466, 326, 22, 8, '#b91c1c', { rx: 3 }),
    ].join(''),
  },
  {
    name: 'trade-1', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#f8fafc'),
      ...Array.from({ length: 9 }, (_, i) => rect(0, i * 44, w, 2, '#e2e8f0')), ...Array.from({ length: 14 }, (_, i) => rect(i * 60, 0, 2, 396, '#e2e8f0')),
      rect(0, 396, w, h - 396, '#cbd5e1'), ...Array.from({ length: 10 }, (_, i) => rect(i * 90, 396, 2, h - 396, '#b6c2d1')),
      path('M40 300 L420 300 Q430 400 360 410 L100 410 Q30 400 40 300Z', '#ffffff', { stroke: '#d6dde6', strokeWidth: 4 }), rect(30, 292, 400, 16, '#ffffff', { rx: 8, stroke: '#d6dde6', strokeWidth: 3 }),
      line([[380, 292], [380, 240], [350, 240]], '#9aa5b1', 8), ellipse(342, 244, 12, 6, '#9aa5b1'),
      mirror(540, 70, 180, 170, '#b0b8c2'),
      rect(530, 280, 200, 24, '#ffffff', { rx: 6, stroke: '#d6dde6', strokeWidth: 3 }), ellipse(630, 292, 60, 8, '#e8edf2'),
      line([[630, 276], [630, 258], [652, 258]], '#9aa5b1', 6), rect(560, 304, 140, 120, '#e8edf2', { rx: 6 }), rect(625, 320, 10, 90, '#d0d7df'),
      rect(460, 110, 14, 160, '#b0b8c2', { rx: 7 }), rect(445, 130, 44, 110, '#5eead4', { rx: 6, opacity: 0.8 }),
      plant(760, 396, '#ffffff'),
    ].join(''),
  },
  {
    name: 'trade-2', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#e9edf1'), ...Array.from({ length: 6 }, (_, i) => rect(0, i * 44, w, 2, '#dde3e9')), rect(0, 440, w, h - 440, '#9aa3ad'),
      rect(90, 170, 420, 26, '#f4f4f2', { rx: 4 }), ellipse(300, 183, 110, 10, '#d7dadd'), line([[300, 170], [300, 130], [336, 130]], '#b8bec6', 8),
      rect(100, 196, 400, 244, '#c7ccd2'), rect(112, 208, 376, 232, '#2b3440'),
      path('M112 208 L40 226 L40 452 L112 440Z', '#dde2e7'), path('M488 208 L560 226 L560 452 L488 440Z', '#dde2e7'),
      line([[300, 208], [300, 290], [340, 330], [380, 290], [380, 250], [488, 250]], '#d1d5db', 18),
      rect(286, 262, 28, 20, '#b8bec6', { rx: 4 }),
      `<g transform="translate(660 440) scale(-1 1)">${person({ skin: '#d2a07b', hair: '#2a2a2a', top: '#1f2937', bottom: '#1d4ed8', legs: 'sit',
        arms: [[[-30, -110], [90, -150], [210, -130]], [[30, -110], [120, -118], [236, -132]]] })}</g>`,
      line([[424, 310], [404, 270]], '#9ca3af', 10), path('M392 262 l26 -8 l6 14 l-14 6Z', '#9ca3af'),
      rect(600, 452, 110, 40, '#b91c1c', { rx: 6 }), rect(630, 440, 50, 14, '#7f1d1d', { rx: 4 }),
    ].join(''),
  },
  {
    name: 'trade-3', size: GALLERY,
    draw: ([w, h]) => [
      gradientRect('sky3', 0, 0, w, h, '#bcd6ee', '#eaf1f7'),
      rect(0, 120, 180, 290, '#d9c7b0'), rect(600, 90, 200, 320, '#c9b49a'), ...[0, 1, 2].map((i) => rect(30 + i * 50, 160, 30, 40, '#7d8fa3') + rect(630 + i * 55, 130, 30, 44, '#7d8fa3')),
      rect(0, 400, w, h - 400, '#6b7280'), rect(0, 400, w, 14, '#9ca3af'), ...[0, 1, 2, 3, 4].map((i) => rect(40 + i * 170, 490, 90, 8, '#f3f4f6')),
      shadow(400, 470, 300, 18, 0.45),
      path('M110 300 L110 200 Q110 170 140 170 L470 170 L470 300Z', '#f8fafc'), path('M470 190 L590 190 Q640 200 680 270 L690 300 L470 300Z', '#f1f5f9'),
      path('M490 205 L580 205 Q615 215 645 265 L490 265Z', '#93b4cf'), rect(110, 300, 580, 120, '#f8fafc', { rx: 10 }),
      rect(110, 330, 580, 10, '#b91c1c'), rect(150, 200, 280, 80, '#eef2f6', { rx: 4 }), text(290, 256, 'YOUR COMPANY', '#1f2937', 26, { textAnchor: 'middle', fontWeight: 700 }),
      line([[470, 300], [470, 410]], '#cbd5e1', 3), rect(675, 360, 26, 20, '#fde68a', { rx: 3 }), rect(100, 360, 18, 20, '#fca5a5', { rx: 3 }),
      circle(220, 422, 44, '#1f2937'), circle(220, 422, 20, '#9ca3af'), circle(580, 422, 44, '#1f2937'), circle(580, 422, 20, '#9ca3af'),
    ].join(''),
  },
  {
    name: 'simple-about', size: ABOUT,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#e6f2ec'), rect(80, 50, 360, 300, '#cfe9dc', { rx: 8 }), rect(560, 50, 360, 300, '#cfe9dc', { rx: 8 }),
      rect(0, 470, w, h - 470, '#b7cfc2'),
      group(390, 470, 1.25, [person({ skin: '#e0ac84', hair: '#3b2a20', top: '#1f2a44', bottom: '#1f2a44', collar: '#ffffff',
        arms: [[[-30, -110], [-38, -56], [-34, -6]], [[30, -110], [64, -70], [88, -72]]] })]),
      group(610, 470, 1.25, [person({ skin: '#8d5a3b', hair: '#1b1b1b', hairStyle: 'long', top: '#3a3f47', bottom: '#3a3f47', collar: '#ffffff',
        arms: [[[-30, -110], [-64, -70], [-88, -72]], [[30, -110], [38, -56], [34, -6]]] })]),
      ellipse(500, 380, 16, 12, '#b98060'),
      plant(90, 470, '#065f46'), plant(910, 470, '#065f46'),
    ].join(''),
  },
  {
    name: 'simple-1', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#f3f1ec'), rect(520, 50, 220, 160, '#d1fae5', { rx: 6 }), rect(540, 70, 180, 120, '#a7d7c5', { rx: 4 }),
      rect(0, 420, w, h - 420, '#d8cfc2'),
      group(330, 410, 1.2, [person({ skin: '#e3b08e', hair: '#6b3e26', hairStyle: 'long', top: '#065f46', bottom: '#334155', legs: 'sit',
        arms: [[[-30, -110], [20, -70], [96, -70]], [[30, -110], [70, -80], [120, -72]]] })]),
      rect(370, 330, 380, 16, '#b58b5e'), rect(390, 346, 14, 200, '#8c6a44'), rect(716, 346, 14, 200, '#8c6a44'),
      rect(452, 214, 150, 116, '#aeb4bc', { rx: 8 }), circle(527, 272, 9, '#d6dade'), rect(440, 328, 190, 6, '#c9ced6'), rect(650, 300, 26, 30, '#f6f2ec', { rx: 4 }), plant(720, 330, '#e9e4da'),
    ].join(''),
  },
  {
    name: 'simple-2', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#f7f7f5'), ...Array.from({ length: 12 }, (_, i) => rect(0, i * 48, w, 1, '#ecebe7')),
      shadow(260, 300, 170, 210, 0.25), rect(110, 90, 300, 400, '#1f3a34', { rx: 10, transform: 'rotate(-6 260 290)' }),
      rect(130, 110, 260, 360, '#fdfcf8', { rx: 4, transform: 'rotate(-6 260 290)' }),
      ...Array.from({ length: 9 }, (_, i) => line([[150, 150 + i * 34], [370, 150 + i * 34]], '#c9d6e2', 2, { transform: 'rotate(-6 260 290)' })),
      line([[170, 180], [300, 180]], '#3b4a5a', 4, { transform: 'rotate(-6 260 290)' }), line([[170, 214], [340, 214]], '#3b4a5a', 4, { transform: 'rotate(-6 260 290)' }),
      line([[420, 420], [560, 300]], '#1d4ed8', 9),
      shadow(560, 220, 80, 140, 0.25), rect(500, 80, 120, 230, '#1f2937', { rx: 18, transform: 'rotate(10 560 195)' }), rect(510, 96, 100, 196, '#4b5563', { rx: 8, transform: 'rotate(10 560 195)' }),
      circle(560, 420, 46, 'none', { stroke: '#2b2b2b', strokeWidth: 9 }), circle(680, 420, 46, 'none', { stroke: '#2b2b2b', strokeWidth: 9 }),
      circle(560, 420, 40, '#cfe3f0', { opacity: 0.5 }), circle(680, 420, 40, '#cfe3f0', { opacity: 0.5 }),
      path('M604 412 Q620 398 636 412', 'none', { stroke: '#2b2b2b', strokeWidth: 8 }), line([[514, 410], [470, 380]], '#2b2b2b', 7), line([[726, 410], [770, 380]], '#2b2b2b', 7),
    ].join(''),
  },
  {
    name: 'simple-3', size: GALLERY,
    draw: ([w, h]) => [
      rect(0, 0, w, h, '#bfc6c1'),
      shadow(400, 290, 300, 170, 0.35), rect(120, 140, 560, 300, '#a8774c', { rx: 30 }),
      ...Array.from({ length: 7 }, (_, i) => rect(120, 160 + i * 40, 560, 3, '#956540', { opacity: 0.6 })),
      ...[[200, 120], [330, 120], [470, 120], [600, 120]].map(([x, y], i) => [
        ellipse(x, y - 30, 52, 34, ['#065f46', '#1d4ed8', '#b45309', '#6b7280'][i]), circle(x, y - 34, 24, ['#3b2a20', '#e5c07b', '#1b1b1b', '#7a4a2b'][i]),
        rect(x - 40, y + 40, 80, 54, '#fdfcf8', { rx: 3 }),
      ].join('')),
      ...[[200, 460], [330, 460], [470, 460], [600, 460]].map(([x, y], i) => [
        ellipse(x, y + 30, 52, 34, ['#7c3aed', '#0f766e', '#be185d', '#334155'][i]), circle(x, y + 34, 24, ['#1b1b1b', '#6b3e26', '#d6b38a', '#2a2a2a'][i]),
      ].join('')),
      laptop(160, 410, 120), laptop(520, 410, 120), rect(300, 320, 90, 60, '#fdfcf8', { rx: 3 }), rect(420, 310, 80, 70, '#fff4c2', { rx: 3 }),
      circle(640, 300, 16, '#f6f2ec'), circle(640, 300, 11, '#5c3a22'), circle(250, 300, 16, '#f6f2ec'), circle(250, 300, 11, '#5c3a22'),
    ].join(''),
  },
];

/// Draw a scene as SVG text.
export const sceneSvg = (scene) => picture(...scene.size, scene.draw(scene.size));
