// The sizes of the generated pictures, as docs/art.md lists them.
const SCREEN = [1080, 2400];
const PLACE = [1728, 2400];
const SQUARE = [360, 360];

const crop = (top, side) => ({size: SQUARE, view: [-side / 2, top, side, side]});

export const FORMATS = {
  figure: {size: [1080, 1800], view: [-540, 0, 1080, 1800]},
  headPreview: crop(90, 720),
  neckPreview: crop(470, 520),
  bustPreview: crop(90, 1200),
  outfitPreview: crop(600, 1100),
  sharpLayer: {size: PLACE, resolution: 0.75},
  softLayer: {size: PLACE, resolution: 0.5},
  sharpScreen: {size: SCREEN, resolution: 0.75},
  softScreen: {size: SCREEN, resolution: 0.5},
  effect: {size: SCREEN, resolution: 0.5, wrap: 'repeat'},
  card: {size: [600, 900], view: [0, 200, 1080, 1620]},
  titledCard: {size: [600, 900], view: [0, 0, 1080, 1620]},
  galleryCard: {size: [360, 540], view: [0, 390, 1080, 1620]},
  storyBanner: {size: [1000, 560]},
  menuBanner: {size: [1000, 400]},
  profileCover: {size: [1080, 600]},
  region: {size: [320, 320], view: [-160, -160, 320, 320]},
  gift: {size: [640, 640], view: [-100, -100, 200, 200]},
  stat: {size: [160, 160], view: [-80, -80, 160, 160]},
};
