// The five business templates: palette, font pair, button shape, photo colours and sample words,
// and the sample words every template shares. New documents are made from them, and the export
// checks look for words that were never replaced.
import { BUSINESS_NAMES } from '../business-names.js';
import { TEMPLATE_ADDRESS } from '../links.js';

const template = (key, fields) => ({ key, bizName: BUSINESS_NAMES[key], footer: '© ' + BUSINESS_NAMES[key], ...fields });

/// Holds the template records, in gallery order.
export const TEMPLATES = [
  template('cafe', {
    name: 'Café / Restaurant', desc: 'Warm and cozy, menu up front.', palette: 'espresso', fonts: 'warm', buttons: null,
    navServices: 'Menu', photoBg: '#eadbc6', photoFg: '#3b2418', heroButton: 'See Our Menu',
    tagline: "A cozy place for coffee and cake. Tell people in one line why they'll love it here.",
    aboutTitle: 'Our Story', aboutPhotoLabel: 'Your photo',
    about: 'Tell customers what makes your food worth stopping for. Where do your ingredients come from? Who bakes at five in the morning? Two or three warm sentences are plenty.',
    servicesTitle: 'From Our Menu',
    services: [
      ['Morning Pastries', 'Butter croissant · 3.20\nCinnamon roll · 3.80\nAlmond tart · 4.50'],
      ['Coffee & Espresso', 'Espresso · 2.20\nCappuccino · 3.20\nFlat white · 3.50'],
      ['Lunch & Cakes', 'Soup of the day · 5.50\nToasted sandwich · 6.80\nCake of the day · 4.20'],
    ],
    servicesNote: 'Put in your own dishes and prices. Each card is one part of the menu.',
    galleryTitle: 'A Peek Inside', galleryLabels: ['Inside', 'The counter', 'A favorite dish'],
    aboutAlt: 'Blue café front with red chairs and tables on the pavement',
    galleryAlts: ['Cup of black coffee beside a sack of coffee beans', 'Café tables by a big window overlooking the river', 'Latte with a leaf pattern in the foam'],
    reviewsTitle: 'What Guests Say', contactTitle: 'Find Us',
  }),
  template('shop', {
    name: 'Shop / Retail', desc: 'Clean and bright, products first.', palette: 'cobalt', fonts: 'clean', buttons: 'pill',
    navServices: 'Products', photoBg: '#dbe5ff', photoFg: '#1d4ed8', heroButton: 'What We Sell',
    tagline: 'What do you sell, and for whom? Say it in one friendly line.',
    aboutTitle: 'About the Shop', aboutPhotoLabel: 'Your shop',
    about: "Tell customers why this shop exists. What do you stock that the big chains don't? Who picks the products? Keep it short and personal.",
    servicesTitle: 'What We Sell',
    services: [
      ['Your Best Sellers', 'Describe the products people come in for most.'],
      ['New This Season', "What just arrived that you're excited about?"],
      ['Something Special', 'A service, a brand, or a rarity only you carry.'],
    ],
    servicesNote: '',
    galleryTitle: 'In the Shop', galleryLabels: ['The shelves', 'A product', 'The storefront'],
    aboutAlt: 'Shopfront with a yellow bicycle and a "Shop Local" sign',
    galleryAlts: ['Tall dark shelves stocked with jars and packets', 'Shop items in glass bottles and paper bags on a table', 'Two customers browsing crowded wooden shelves'],
    reviewsTitle: 'Happy Customers', contactTitle: 'Visit Us',
  }),
  template('salon', {
    name: 'Salon / Personal Care', desc: 'Fresh and polished, easy booking.', palette: 'teal', fonts: 'soft', buttons: 'pill',
    navServices: 'Services', photoBg: '#d4ebe8', photoFg: '#0f5257', heroButton: 'Our Services',
    tagline: 'Hair, nails, skin, calm. One line on how people leave feeling better.',
    aboutTitle: 'About Us', aboutPhotoLabel: 'You at work',
    about: 'Introduce yourself and your team. How long have you been doing this, and what do you love about it? A photo and a few honest sentences build more trust than any slogan.',
    servicesTitle: 'Our Services',
    services: [
      ['Cut & Style', "Women's cut · from 45\nMen's cut · from 30\nBlow-dry · 25"],
      ['Color', 'Roots · from 55\nBalayage · from 120\nGloss · 30'],
      ['Care & Extras', 'Manicure · 30\nBrows · 15\nHair treatment · 25'],
    ],
    servicesNote: 'Put in your own services and prices. Each card is one kind of treatment.',
    galleryTitle: 'Our Work', galleryLabels: ['Before & after', 'The salon', 'Details'],
    aboutAlt: "Stylist blow-drying a client's hair",
    galleryAlts: ['Bright salon with styling chairs and mirrors', 'Modern salon with black chairs and hanging lights', 'Brushes, sprays and haircutter and hair clipper attachments on a table'],
    reviewsTitle: 'Kind Words', contactTitle: 'Book or Visit',
  }),
  template('trade', {
    name: 'Trade / Local Service', desc: 'Bold and trustworthy, call today.', palette: 'signal', fonts: 'sturdy', buttons: 'square',
    navServices: 'Services', photoBg: '#e5e7eb', photoFg: '#1f2937', heroButton: 'Our Services',
    tagline: 'Plumbing, electrics, cleaning, repairs. Say what you fix and where you work.',
    aboutTitle: 'Who We Are', aboutPhotoLabel: 'You on the job',
    about: "How long have you been in the trade? Are you licensed and insured? Customers hiring someone to come to their home want to know who's knocking. Say it plainly here.",
    servicesTitle: 'What We Do',
    services: [
      ['Repairs', 'Your bread-and-butter jobs. Name them the way customers search for them.'],
      ['Installations', 'What do you fit, build, or set up from scratch?'],
      ['Emergencies', "Do you take urgent calls? Say when you're reachable."],
    ],
    servicesNote: '',
    galleryTitle: 'Recent Work', galleryLabels: ['A finished job', 'On site', 'The van'],
    aboutAlt: 'Electrician working with wires',
    galleryAlts: ['New pristine bathroom', 'Plumber tightening a pipe under a sink', 'White work van on a street'],
    reviewsTitle: 'What Clients Say', contactTitle: 'Get In Touch',
  }),
  template('simple', {
    name: 'Simple Business', desc: 'Clear and professional, fits anyone.', palette: 'emerald', fonts: 'professional', buttons: null,
    navServices: 'Services', photoBg: '#d1fae5', photoFg: '#065f46', heroButton: 'What We Offer',
    tagline: 'One clear sentence about what you do and who you do it for.',
    aboutTitle: 'About Us', aboutPhotoLabel: 'Your photo',
    about: "A short introduction. Who are you, how did this business start, and what do customers get here that they don't get elsewhere? Three sentences beat three paragraphs.",
    servicesTitle: 'What We Offer',
    services: [
      ['First Service', 'Describe it in a sentence a customer would actually say.'],
      ['Second Service', "What it is, who it's for, why it helps."],
      ['Third Service', 'Or delete this column if two are enough.'],
    ],
    servicesNote: '',
    galleryTitle: 'Gallery', galleryLabels: ['Photo one', 'Photo two', 'Photo three'],
    aboutAlt: 'Two people in suits shaking hands',
    galleryAlts: ['Woman working at a laptop', 'Notebook, phone and glasses on a white desk', 'A team meeting around a wooden table, seen from above'],
    reviewsTitle: 'What People Say', contactTitle: 'Contact',
  }),
];

/// Return the template record with the given key, or null.
export function templateByKey(key) {
  return TEMPLATES.find((record) => record.key === key) ?? null;
}

/// Holds the sample words every template writes the same: the two reviews and who gave them,
/// the contact card's words and the opening hours.
export const SHARED_WORDS = {
  reviews: ['“Replace this with a real sentence from a happy customer.”', '“A second short review goes here. Real words beat perfect words.”'],
  reviewer: 'Their name',
  whereTitle: 'Where We Are',
  address: `${TEMPLATE_ADDRESS}\nPhone: your number`,
  directions: 'Get Directions',
  hoursTitle: 'Opening Hours',
  hours: 'Mon–Fri 9–18\nSat 9–13\nSun closed',
};
