// The placeholder business names the templates put into a new site (site name, first page,
// hero heading and footer). A one-page site still named after one of them is renamed "Home"
// when it gets a second page.

/// Holds each template's placeholder business name, by template key.
export const BUSINESS_NAMES = {
  cafe: "Your Café's Name",
  shop: "Your Shop's Name",
  salon: "Your Salon's Name",
  trade: 'Your Company Name',
  simple: 'Your Business Name',
};
